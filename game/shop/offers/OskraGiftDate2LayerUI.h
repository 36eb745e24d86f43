/*
 * Binds the make-up popup to the screen wrapper under its own name with centred placement; it has
 * no behaviour beyond the base class.
 */
#pragma once

#include "game/shop/offers/OskraGiftDate2Layer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the gift calendar's make-up popup for UI 227.
class OskraGiftDate2LayerUI : public ScreenWrapper<OskraGiftDate2Layer> {
public:
    static OskraGiftDate2LayerUI* create() { return make<OskraGiftDate2LayerUI>(); }

    explicit OskraGiftDate2LayerUI(OskraGiftDate2Layer* screen)
        : ScreenWrapper(screen, "OskraGiftDate2LayerUI", UIPlacement::Centred)
    {
    }
};
