#pragma once

#include <functional>

class UIObject;

// Temporary: what the shortfall offer (ShortfallOffer) asks of the gift-pack screen (UI 210) and
// the top-up prompt (UI 203) until the shop is built; both screens are still the registry's
// placeholders. Each entry does the least its owner promises; tests replace them to watch the offer.
struct ShopStandIns {
    static ShopStandIns& shared();
    ShopStandIns();

    // GiftChargeLayer::openPageToGift on the opened gift-pack screen; false without a page.
    std::function<bool(UIObject* screen, int giftId)> openPageToGift = [](UIObject*, int) { return false; };
    // RechargeTipsLayer::setType on the opened top-up prompt.
    std::function<void(UIObject* screen, int type, int value)> setRechargeTipsType = [](UIObject*, int, int) {};
    // The opened offer screen's source id, on its screen layer (today the placeholder's).
    std::function<void(UIObject* screen, int sourceId)> setSourceId;
};
