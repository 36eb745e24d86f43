#pragma once

#include <string>

namespace engine {
class Dictionary;
}

// The reward record of the partner gift calendar and of the tutorial's reward step. Ids up to
// 100000 are items and currencies (currencies up to 99); from 100001 a hero (id - 100000), whose
// amount "item-count" is what is given instead when the hero is owned already.
struct AwardData {
    int type = 0; // 0, 1 or 2
    int id = 0;
    std::string amount;
    int coinCost = 0; // coins a make-up claim of the record costs
};

// A hero reward with its substitute item.
struct AwardHeroData {
    AwardData award;
    int heroId = 0;
    int itemId = 0;
    int count = 0;
};

// "type,id,amount,cost": false unless there are exactly four fields and the type is 0, 1 or 2.
bool initAwardData(const std::string& text, AwardData& out);
// "id;amount" (type 0, cost 0): false unless there are exactly two fields.
bool initAwardData2(const std::string& text, AwardData& out);
// The hero id (always set) and, from an amount of exactly two "-"-pieces, the substitute item.
bool initAwardHeroData2(const AwardData& award, AwardHeroData& out);

// Grants the record (grant true) or only describes it (grant false); with a dictionary it fills
// "icon" and "message" (the calendar's types 1 and 2 show "testRes/oskraGift/<id>.png").
void awardGift(const AwardData& award, engine::Dictionary* result, bool grant);
// The same for a record that is not a hero.
void awardGiftEx(const AwardData& award, engine::Dictionary* result, bool grant);
