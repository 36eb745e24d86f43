/*
 * Wraps a finished item screen for display: create() leaves the construction to make(), and the
 * constructor fixes the wrapper's name and its centred placement.
 */
#pragma once

#include "game/heroes/screens/HeroPackEquipInfoLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the backpack's item screen for UI 303.
class HeroPackEquipInfoViewUI : public ScreenWrapper<HeroPackEquipInfoLayer> {
public:
    static HeroPackEquipInfoViewUI* create() { return make<HeroPackEquipInfoViewUI>(); }

    explicit HeroPackEquipInfoViewUI(HeroPackEquipInfoLayer* screen)
        : ScreenWrapper(screen, "HeroPackEquipInfoViewUI", UIPlacement::Centred)
    {
    }
};
