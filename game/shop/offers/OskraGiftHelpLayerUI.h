/*
 * Binds the rules popup to the screen wrapper under its own name with centred placement; it has no
 * behaviour beyond the base class.
 */
#pragma once

#include "game/shop/offers/OskraGiftHelpLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the gift calendar's rules for UI 225.
class OskraGiftHelpLayerUI : public ScreenWrapper<OskraGiftHelpLayer> {
public:
    static OskraGiftHelpLayerUI* create() { return make<OskraGiftHelpLayerUI>(); }

    explicit OskraGiftHelpLayerUI(OskraGiftHelpLayer* screen)
        : ScreenWrapper(screen, "OskraGiftHelpLayerUI", UIPlacement::Centred)
    {
    }
};
