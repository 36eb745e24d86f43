/*
 * Sells a hero in a fixed order: refuse a missing or owned one, check the balance, take the
 * diamonds, then save the ownership.
 */
#include "game/data/heroes/HeroPurchase.h"

#include "game/common/Log.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RoleData.h"
#include "game/data/UIHooks.h"
#include "game/data/hub/UserData.h"

#include <cstdint>

bool HeroPurchase::buyWithDiamonds(int sourceUiId, RoleData* role, int price, int tipsValue)
{
    DataManager* hub = DataManager::shareDataManager();
    UserData* save = hub->getUserData();
    if (!role || role->getISOwen()) {
        Log::sharedLog()->logInfo(3, "HeroPurchase: nothing to buy");
        return false;
    }
    if (!hub->isEnoughVirNumber(sourceUiId, kDiamonds, price, true, tipsValue)) {
        return false;
    }
    // Read before the subtraction, because the give-back sets this amount instead of adding the
    // price.
    const int64_t before = save->getVirAmount(kDiamonds);
    if (!save->subVirNumber(sourceUiId, kDiamonds, price, true)) {
        UIHooks::shared().showSystemRemind(VZLanguage::share()->getString("购买失败"));
        return false;
    }
    if (hub->ownHero(role)) {
        return true;
    }
    // With 500 diamonds and a price of 300, the balance went to 200 and is set to 500 again. If
    // that write fails too, it is logged and the player gets the same prompt.
    if (!save->setVirNumber(kDiamonds, before, true)) {
        Log::sharedLog()->logError("HeroPurchase: the diamonds of hero %s could not be given back",
                                   role->getRoleID().c_str());
    }
    UIHooks::shared().showSystemRemind(VZLanguage::share()->getString("购买失败"));
    return false;
}
