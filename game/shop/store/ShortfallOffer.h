#pragma once

// The offer that a currency shortfall opens (DataManager::isEnoughVirNumber reaches it through
// ShopHooks::offerTopUp): the gift-pack screen (UI 210) on the page of the currency when that
// pack is on sale, else the top-up prompt (UI 203); the opened screen gets the asking screen as
// its source id. No offer opens in the middle of an end-mode battle.
class ShortfallOffer {
public:
    static void offerTopUp(int sourceUiId, int currencyId, int tipsValue);

    ShortfallOffer() = delete;
};
