#pragma once

#include <string>
#include <utility>
#include <vector>

// One offer of the exchange: element 4 of the remote text "Convert" holds the offers separated by
// "|", each "exchangeId,costId,costAmount,...=type,id,amount,max" (type 1 an item or currency, 2
// a hero whose id is the id). An offer may be taken max times per version of the text
// (`UserData::getConvertCount`). Currencies (ids up to 99) are paid and counted from the save's
// amounts, other costs from the loose units of the backpack.
struct ConvertOffer {
    static const int kItem = 1;
    static const int kHero = 2;

    int exchangeId = 0;
    std::vector<std::pair<int, int>> costs;
    int rewardType = 0;
    int rewardId = 0;
    int amount = 0;
    int maxCount = 0;

    // The offers of the current text, in order; none when the exchange is absent.
    static std::vector<std::string> currentTexts();
    // How much of an item or currency the player holds.
    static int owned(int id);

    // Reads one offer; false for a malformed one (no reward, a cost or amount below 1, an unknown
    // reward type, a hero whose id is no hero with a save row).
    bool read(const std::string& text);
    int remaining() const;
    // Every cost held, the hero (type 2) not owned yet and at least one exchange left.
    bool isOpen() const;
    // Pays every cost and then grants the reward (toasting it) and counts the exchange; false,
    // nothing paid, when the offer is no longer open.
    bool exchange();
};
