/*
 * Binds the reward popup to the screen wrapper under its own name with centred placement; it has
 * no behaviour beyond the base class.
 */
#pragma once

#include "game/shop/offers/OskraGiftAwardLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the gift calendar's reward popup for UI 226.
class OskraGiftAwardLayerUI : public ScreenWrapper<OskraGiftAwardLayer> {
public:
    static OskraGiftAwardLayerUI* create() { return make<OskraGiftAwardLayerUI>(); }

    explicit OskraGiftAwardLayerUI(OskraGiftAwardLayer* screen)
        : ScreenWrapper(screen, "OskraGiftAwardLayerUI", UIPlacement::Centred)
    {
    }
};
