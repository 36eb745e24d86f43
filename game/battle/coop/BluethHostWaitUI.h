/*
 * Binds a VZBluethHostWaitView to the shared screen wrapper: create goes through make, and the
 * constructor passes on the view, its name and its placement.
 */
#pragma once

#include "game/battle/coop/VZBluethHostWaitView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries its co-op panel at the window's centre.
class BluethHostWaitUI : public ScreenWrapper<VZBluethHostWaitView> {
public:
    static BluethHostWaitUI* create() { return make<BluethHostWaitUI>(); }

    explicit BluethHostWaitUI(VZBluethHostWaitView* screen)
        : ScreenWrapper(screen, "BluethHostWaitUI", UIPlacement::Middle)
    {
    }
};
