/*
 * Reads reward records from text and grants or describes them. awardGift() splits by id: items go
 * straight to awardGiftEx(), while heroes are first unpacked into a hero id and a substitute item.
 * A hero already owned comes back to awardGiftEx() as that substitute. The grant flag decides
 * whether anything is given; the description is written either way if a dictionary was passed.
 */
#include "game/shop/offers/AwardData.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/RoleData.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/widgets/WidgetHelpers.h"

#include <cstdio>
#include <cstdlib>

namespace {

const int kFirstHeroId = 100001;
const int kHeroIdBase = 100000;

void setText(engine::Dictionary* result, const char* key, const std::string& text)
{
    // The dictionary is optional, so callers that only grant can pass null.
    if (result) {
        result->setObject(engine::String::create(text), key);
    }
}

// The hero's part of a hero reward: made owned with grant; described in both cases.
void awardHero(const AwardHeroData& hero, engine::Dictionary* result, bool grant)
{
    const std::string heroId = std::to_string(hero.heroId);
    RoleData* role = ShopGrant::heroRow(heroId);
    if (!role) {
        return;
    }
    // For id 100007 with amount "5021-30", an owned hero 7 becomes item 5021 with amount "30",
    // granted and described like an ordinary item.
    if (role->getISOwen()) {
        AwardData substitute = hero.award;
        substitute.id = hero.itemId;
        substitute.amount = std::to_string(hero.count);
        awardGiftEx(substitute, result, grant);
        return;
    }
    // The notification is posted after the hero is made owned, so its listeners run with the new
    // ownership in place.
    if (grant) {
        ShopGrant::ownHero(heroId);
        engine::NotificationCenter::getInstance()->postNotification("EVENT_COMBAT_CHANGE",
                                                                   dictBuyHeroData(heroId, nullptr));
    }
    setText(result, "message", ShopGrant::heroName(heroId));
}

} // namespace

bool initAwardData(const std::string& text, AwardData& out)
{
    const std::vector<std::string> fields = split(text, ",");
    if (fields.size() != 4) {
        return false;
    }
    const int type = std::atoi(fields[0].c_str());
    // The unsigned comparison also rejects negative types, which turn into very large values.
    if (static_cast<unsigned int>(type) > 2) {
        return false;
    }
    out.type = type;
    out.id = std::atoi(fields[1].c_str());
    out.amount = fields[2];
    out.coinCost = std::atoi(fields[3].c_str());
    return true;
}

bool initAwardData2(const std::string& text, AwardData& out)
{
    const std::vector<std::string> fields = split(text, ";");
    if (fields.size() != 2) {
        return false;
    }
    out.type = 0;
    out.id = std::atoi(fields[0].c_str());
    out.amount = fields[1];
    out.coinCost = 0;
    return true;
}

bool initAwardHeroData2(const AwardData& award, AwardHeroData& out)
{
    // The hero id is set before the amount is checked, so it is usable even when the function
    // returns false.
    out.heroId = award.id - kHeroIdBase;
    const std::vector<std::string> pieces = split(award.amount, "-");
    if (pieces.size() != 2) {
        return false;
    }
    out.award = award;
    out.itemId = std::atoi(pieces[0].c_str());
    out.count = std::atoi(pieces[1].c_str());
    return true;
}

void awardGift(const AwardData& award, engine::Dictionary* result, bool grant)
{
    if (award.id < kFirstHeroId) {
        awardGiftEx(award, result, grant);
    } else {
        AwardHeroData hero;
        hero.award = award;
        initAwardHeroData2(award, hero);
        awardHero(hero, result, grant);
    }
    // This runs after the description above, so for types 1 and 2 the gift picture replaces the
    // item's own icon while the message stays.
    if ((award.type == 1 || award.type == 2) && result) {
        char icon[64];
        std::snprintf(icon, sizeof icon, "testRes/oskraGift/%d.png", award.id);
        setText(result, "icon", icon);
    }
}

void awardGiftEx(const AwardData& award, engine::Dictionary* result, bool grant)
{
    const int value = std::atoi(award.amount.c_str());
    if (grant) {
        ShopGrant::grantCatalogued(award.id, value);
    }
    // An id without an item record leaves the dictionary as it was.
    ItemData* record = DataCacheManager::shareManager()->getItemDataByID(award.id);
    if (record) {
        setText(result, "icon", record->getIcon());
        setText(result, "message", VZLanguage::share()->getString(record->getName()) + "*" + std::to_string(value));
    }
}
