/*
 * Puts a VZBluethWaitSelectHeroView into the shared screen wrapper, with make behind create and
 * the constructor supplying the view, the screen's name and its placement.
 */
#pragma once

#include "game/battle/coop/VZBluethWaitSelectHeroView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries its co-op panel at the window's centre.
class BluethWaitSelectHeroUI : public ScreenWrapper<VZBluethWaitSelectHeroView> {
public:
    static BluethWaitSelectHeroUI* create() { return make<BluethWaitSelectHeroUI>(); }

    explicit BluethWaitSelectHeroUI(VZBluethWaitSelectHeroView* screen)
        : ScreenWrapper(screen, "BluethWaitSelectHeroUI", UIPlacement::Middle)
    {
    }
};
