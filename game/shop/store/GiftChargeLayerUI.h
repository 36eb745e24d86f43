#pragma once

#include "game/shop/store/GiftChargeLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the gift-pack screen for UI 210, centred by its size; the back key closes it only while
// no purchase of it runs.
class GiftChargeLayerUI : public ScreenWrapper<GiftChargeLayer> {
public:
    static GiftChargeLayerUI* create() { return make<GiftChargeLayerUI>(); }

    explicit GiftChargeLayerUI(GiftChargeLayer* screen)
        : ScreenWrapper(screen, "GiftChargeLayerUI", UIPlacement::Centred)
    {
    }

    bool supportBackKey() override { return !getScreen()->getBuying(); }
};
