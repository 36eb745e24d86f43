/*
 * Hands the test layer to the shared screen wrapper under its own name with a centred placement;
 * create() leaves the building to make.
 */
#pragma once

#include "game/battle/screens/VZTestBeAttackLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the hit-reaction test screen for UI 10000.
class VZTestBeAttackLayerUI : public ScreenWrapper<VZTestBeAttackLayer> {
public:
    static VZTestBeAttackLayerUI* create() { return make<VZTestBeAttackLayerUI>(); }

    explicit VZTestBeAttackLayerUI(VZTestBeAttackLayer* screen)
        : ScreenWrapper(screen, "VZTestBeAttackLayerUI", UIPlacement::Centred)
    {
    }
};
