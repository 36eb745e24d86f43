/*
 * Turns one line of the exchange text into costs and a reward, checks them against the save and
 * carries out the trade. A caller takes the lines from currentTexts, feeds each to read on a fresh
 * ConvertOffer and uses the offer only when read returned true. isOpen and exchange look at the
 * live save each time, so an offer object holds no player state and can be kept while amounts
 * change.
 */
#include "game/shop/activities/ConvertOffer.h"

#include "engine/core/NotificationCenter.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/ActivityText.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/WidgetHelpers.h"

#include <cstdlib>

namespace {

const int kLastCurrency = 99;
const int kEventsUiId = 308;

UserData* save()
{
    return DataManager::shareDataManager()->getUserData();
}

// Accepts text only when it is a decimal number to its last character and fits an int: "12" gives
// 12, while "12x" and "" are refused. On refusal out keeps its old value.
bool readNumber(const std::string& text, int& out)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < -2147483647L || value > 2147483647L) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

} // namespace

std::vector<std::string> ConvertOffer::currentTexts()
{
    const std::vector<std::string> elements = ActivityText::elements(Activity::Convert);
    // Element 4 exists only from five elements on; a shorter or empty text yields no offers
    // instead of one blank offer.
    if (elements.size() < 5 || elements[4].empty()) {
        return {};
    }
    return split(elements[4], "|");
}

int ConvertOffer::owned(int id)
{
    // The id alone decides where an amount lives: 99 is still looked up as a currency, 100 already
    // in the backpack. exchange splits its payments at the same limit, so both must change
    // together.
    if (id <= kLastCurrency) {
        return save()->getVirNumberInt(id);
    }
    return DataManager::shareDataManager()->getBackPackItemNum(id);
}

// Fills the fields as it goes and appends to costs, so a failed read leaves the offer half filled
// and a second read on the same object would add to the first one's costs. Example:
// "7,1,500,6001,2=1,6100,1,3" gives exchange 7, costs (1, 500) and (6001, 2), and item 6100 once,
// at most 3 times.
bool ConvertOffer::read(const std::string& text)
{
    const std::vector<std::string> parts = split(text, "=");
    if (parts.size() != 2) {
        return false;
    }
    const std::vector<std::string> cost = split(parts[0], ",");
    const std::vector<std::string> reward = split(parts[1], ",");
    if (!readNumber(cost[0], exchangeId) || reward.size() < 4 || !readNumber(reward[0], rewardType) ||
        !readNumber(reward[1], rewardId) || !readNumber(reward[2], amount) || !readNumber(reward[3], maxCount)) {
        return false;
    }
    // Costs start at position 1, behind the exchange id, and go in pairs; i + 1 keeps the amount
    // of a pair inside the list.
    for (size_t i = 1; i + 1 < cost.size(); i += 2) {
        int id = 0;
        int count = 0;
        if (!readNumber(cost[i], id) || !readNumber(cost[i + 1], count) || id < 1 || count < 1) {
            return false;
        }
        costs.emplace_back(id, count);
    }
    // A hero is judged by its row alone; the amount has to be a number but its value plays no part
    // for heroes.
    if (rewardType == kHero) {
        return ShopGrant::heroRow(std::to_string(rewardId)) != nullptr;
    }
    return rewardType == kItem && rewardId >= 1 && amount >= 1;
}

int ConvertOffer::remaining() const
{
    // With a maximum of 3 and 2 exchanges counted, 1 is left. The result can drop below 0 when a
    // text lowers the maximum under the count, which is why isOpen tests for at least 1.
    return maxCount - save()->getConvertCount(exchangeId);
}

bool ConvertOffer::isOpen() const
{
    for (const auto& cost : costs) {
        if (owned(cost.first) < cost.second) {
            return false;
        }
    }
    if (rewardType == kHero) {
        RoleData* hero = ShopGrant::heroRow(std::to_string(rewardId));
        if (!hero || hero->getISOwen()) {
            return false;
        }
    }
    return remaining() >= 1;
}

bool ConvertOffer::exchange()
{
    // Checked again at the moment of paying, since the amounts, the hero or the count may have
    // changed after the offer was displayed.
    if (!isOpen()) {
        Log::sharedLog()->logInfo(3, "ConvertOffer: exchange %d is not open, nothing taken", exchangeId);
        return false;
    }
    for (const auto& cost : costs) {
        if (cost.first <= kLastCurrency) {
            save()->subVirNumber(kEventsUiId, cost.first, cost.second, true);
        } else {
            DataManager::shareDataManager()->removeBackItem(cost.first, cost.second);
        }
    }
    std::string message = VZLanguage::share()->getString("获得");
    if (rewardType == kHero) {
        const std::string heroId = std::to_string(rewardId);
        RoleData* hero = ShopGrant::ownHero(heroId);
        DataManager::shareDataManager()->setTempRoleData(hero);
        engine::NotificationCenter::getInstance()->postNotification("EVENT_COMBAT_CHANGE", dictBuyHeroData(heroId, nullptr));
        message += ShopGrant::heroName(heroId);
    } else if (ShopGrant::grantCatalogued(rewardId, amount)) {
        message += ShopGrant::itemName(rewardId) + "*" + std::to_string(amount);
    }
    Toast::sharedToast()->showSystemRemind(message);
    save()->addConvertCount(exchangeId, 1);
    return true;
}
