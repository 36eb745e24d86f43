/*
 * Ties HeroPub to the generic ScreenWrapper under the name "HeroPubUI", placed centred; create()
 * leaves the building to make.
 */
#pragma once

#include "game/heroes/screens/HeroPub.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the recruiting screen for UI 212.
class HeroPubUI : public ScreenWrapper<HeroPub> {
public:
    static HeroPubUI* create() { return make<HeroPubUI>(); }

    explicit HeroPubUI(HeroPub* screen)
        : ScreenWrapper(screen, "HeroPubUI", UIPlacement::Centred)
    {
    }
};
