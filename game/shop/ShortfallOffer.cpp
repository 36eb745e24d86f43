#include "game/shop/ShortfallOffer.h"

#include "game/data/DataManager.h"
#include "game/shop/GiftChargeLayer.h"
#include "game/shop/ShopStandIns.h"
#include "game/ui/UIManager.h"

namespace {

const int kUiBattleHud = 0;
const int kUiGiftPack = 210;
const int kUiTopUp = 203;
const int kEndModeMissionType = 3;

// Coins are on page 3 of the gift-pack screen, diamonds on page 2; other currencies have none.
int giftPageOf(int currencyId)
{
    return currencyId == 1 ? 3 : (currencyId == 2 ? 2 : 0);
}

} // namespace

void ShortfallOffer::offerTopUp(int sourceUiId, int currencyId, int tipsValue)
{
    UIManager* registry = UIManager::shareManager();
    if (registry->hasUIObject(kUiBattleHud) &&
        DataManager::shareDataManager()->getCurrentMissionType() == kEndModeMissionType) {
        return;
    }
    ShopStandIns& shop = ShopStandIns::shared();
    const int giftId = giftPageOf(currencyId);
    if (giftId != 0 && GiftChargeLayer::isGiftToShow(giftId)) {
        if (UIObject* screen = registry->showUIById(kUiGiftPack, nullptr)) {
            shop.openPageToGift(screen, giftId);
            shop.setSourceId(screen, sourceUiId);
        }
        // This return also covers a gift-pack screen that did not open, so the top-up prompt does
        // not follow it.
        return;
    }
    if (UIObject* screen = registry->showUIById(kUiTopUp, nullptr)) {
        shop.setRechargeTipsType(screen, currencyId, tipsValue);
        shop.setSourceId(screen, sourceUiId);
    }
}
