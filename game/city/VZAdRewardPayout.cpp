/*
 * Turns a reward event of the ad SDK into diamonds in the save. The event is checked against the
 * placement, the amount and the list of paid ids in the settings store; an accepted one is
 * recorded, added to the user's balance and shown as a toast. Accepted or refused, an event with
 * an id is then reported finished. The stored text is read anew for each check, so no copy of the
 * list is held in memory.
 */
#include "game/city/VZAdRewardPayout.h"

#include "engine/storage/UserDefault.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/UserData.h"
#include "game/host/AdSettings.h"
#include "game/host/LumraAds.h"
#include "game/host/LumraManager.h"
#include "game/ui/text/Toast.h"

#include <algorithm>
#include <vector>

namespace {

// The user data's number for diamonds, handed to addVirNumber.
const int kDiamonds = 2;

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

std::vector<std::string> paidIds()
{
    std::vector<std::string> ids;
    for (const std::string& id : split(settings()->getStringForKey(VZAdRewardPayout::kPaidIdsKey, ""), ",")) {
        // Splitting can yield empty pieces, as for a store with no ids yet; they are dropped so
        // that no empty id counts as paid.
        if (!id.empty()) {
            ids.push_back(id);
        }
    }
    return ids;
}

} // namespace

const char* const VZAdRewardPayout::kPaidIdsKey = "AD_PAID_REWARD_IDS";

VZAdRewardPayout* VZAdRewardPayout::shared()
{
    // Never deleted, because the SDK is given this pointer as its event target and may call it
    // after a menu is gone.
    static VZAdRewardPayout* payout = new VZAdRewardPayout();
    return payout;
}

int VZAdRewardPayout::itemOfPlacement(const std::string& placementId)
{
    return placementId == AdSettings::rewardPlacementId() ? kDiamonds : 0;
}

bool VZAdRewardPayout::isPaid(const std::string& rewardId) const
{
    const std::vector<std::string> ids = paidIds();
    return std::find(ids.begin(), ids.end(), rewardId) != ids.end();
}

void VZAdRewardPayout::lumraAdsRewardEvent(const std::string& placementId, int amount, const std::string&,
                                           const std::string& rewardId)
{
    Log::sharedLog()->logInfo(3, "VZMainUIMenu::LumraAdsRewardCallback(%s,%d,%s)", placementId.c_str(), amount,
                              rewardId.c_str());
    const int itemId = itemOfPlacement(placementId);
    // A separator inside the id would split it when it is remembered.
    const bool usableId = !rewardId.empty() && rewardId.find(',') == std::string::npos;
    // One failed test is enough to refuse: unknown placement, zero or negative amount, unusable
    // id, or an id already in the list.
    if (itemId == 0 || amount <= 0 || !usableId || isPaid(rewardId)) {
        Log::sharedLog()->logInfo(3, "VZAdRewardPayout: reward %s of %s not paid (%d)", rewardId.c_str(),
                                  placementId.c_str(), amount);
    } else {
        // An amount of 5000 pays 1000, an amount of 20 pays 20.
        const int paid = std::min(amount, kMaxAmount);
        // Recorded and flushed before the diamonds are added: a stop between the two steps loses
        // one reward instead of paying it twice on a repeat.
        rememberPaid(rewardId);
        DataManager::shareDataManager()->getUserData()->addVirNumber(itemId, paid, true);
        showPaid(itemId, paid);
    }
    // Refused rewards are reported too; only an empty id is left out, as it names no reward.
    if (!rewardId.empty()) {
        LumraManager::getInstance()->getLumraAds()->finishReward(rewardId);
    }
}

void VZAdRewardPayout::rememberPaid(const std::string& rewardId)
{
    std::vector<std::string> ids = paidIds();
    ids.push_back(rewardId);
    // With 64 ids stored, the new one makes 65 and the first, the oldest, is erased. New ids must
    // therefore go to the end.
    if (ids.size() > static_cast<size_t>(kRememberedIds)) {
        ids.erase(ids.begin(), ids.end() - kRememberedIds);
    }
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : ",") + id;
    }
    settings()->setStringForKey(kPaidIdsKey, text);
    settings()->flush();
}

void VZAdRewardPayout::showPaid(int itemId, int amount)
{
    VZLanguage* language = VZLanguage::share();
    std::string text = language->getString("获得");
    // An item without table data still gets its toast, only without the name.
    if (ItemData* item = DataCacheManager::shareManager()->getItemDataByID(itemId)) {
        text += language->getString(item->getName());
    }
    text += "x" + getFormateNumString(amount);
    Toast::sharedToast()->showSystemRemind(text);
}
