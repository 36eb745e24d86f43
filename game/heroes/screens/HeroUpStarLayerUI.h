/*
 * Puts the star-up screen into a centred wrapper, with create() leaving the construction to the
 * base's make helper.
 */
#pragma once

#include "game/heroes/screens/HeroUpStarLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the star-up screen for UI 301.
class HeroUpStarLayerUI : public ScreenWrapper<HeroUpStarLayer> {
public:
    static HeroUpStarLayerUI* create() { return make<HeroUpStarLayerUI>(); }

    explicit HeroUpStarLayerUI(HeroUpStarLayer* screen)
        : ScreenWrapper(screen, "HeroUpStarLayerUI", UIPlacement::Centred)
    {
    }
};
