/*
 * Wraps a HeroAttach in a ScreenWrapper with centred placement, leaving construction to the base's
 * make.
 */
#pragma once

#include "game/heroes/screens/HeroAttach.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the hero screen for UI 50.
class HeroAttachUI : public ScreenWrapper<HeroAttach> {
public:
    static HeroAttachUI* create() { return make<HeroAttachUI>(); }

    explicit HeroAttachUI(HeroAttach* screen)
        : ScreenWrapper(screen, "HeroAttachUI", UIPlacement::Centred)
    {
    }
};
