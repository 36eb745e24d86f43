/*
 * Chooses which purchase screen to open when a currency runs short, and hands it the page or type
 * to show and the asking screen's id.
 */
#include "game/shop/store/ShortfallOffer.h"

#include "game/data/hub/DataManager.h"
#include "game/shop/store/GiftChargeLayer.h"
#include "game/shop/store/RechargeTipsLayer.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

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
    // The mission type counts only while the battle screen is open; outside a battle the offer is
    // shown whatever the last mission was.
    if (registry->hasUIObject(kUiBattleHud) &&
        DataManager::shareDataManager()->getCurrentMissionType() == kEndModeMissionType) {
        return;
    }
    const int giftId = giftPageOf(currencyId);
    if (giftId != 0 && GiftChargeLayer::isGiftToShow(giftId)) {
        if (GiftChargeLayer* gifts = screenOf<GiftChargeLayer>(registry->showUIById(kUiGiftPack, nullptr))) {
            gifts->openPageToGift(giftId);
            gifts->setSourceId(sourceUiId);
        }
        // Returns even if the gift screen did not open, so the top-up prompt is not shown in its
        // place.
        return;
    }
    if (RechargeTipsLayer* tips = screenOf<RechargeTipsLayer>(registry->showUIById(kUiTopUp, nullptr))) {
        // The currency id doubles as the prompt's shortfall type: 1 and 2 have offers there, and
        // another id leaves its text empty.
        tips->setType(currencyId, tipsValue);
        tips->setSourceId(sourceUiId);
    }
}
