/*
 * Adapts the calendar layer to the screen wrapper: create() goes through the template's make, and
 * the constructor fixes the class name and centred placement.
 */
#pragma once

#include "game/shop/offers/OskraGiftLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the partner gift calendar for UI 224.
class OskraGiftLayerUI : public ScreenWrapper<OskraGiftLayer> {
public:
    static OskraGiftLayerUI* create() { return make<OskraGiftLayerUI>(); }

    explicit OskraGiftLayerUI(OskraGiftLayer* screen)
        : ScreenWrapper(screen, "OskraGiftLayerUI", UIPlacement::Centred)
    {
    }
};
