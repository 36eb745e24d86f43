/*
 * Adapts the entry view to the common screen wrapper, handing the base its name and centred
 * placement and adding no behaviour of its own.
 */
#pragma once

#include "game/modes/towers/screens/EndlessTowerEnterView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the endless tower's entry screen for the registry.
class EndlessTowerEnterViewUI : public ScreenWrapper<EndlessTowerEnterView> {
public:
    static EndlessTowerEnterViewUI* create() { return make<EndlessTowerEnterViewUI>(); }

    explicit EndlessTowerEnterViewUI(EndlessTowerEnterView* screen)
        : ScreenWrapper(screen, "EndlessTowerEnterViewUI", UIPlacement::Centred)
    {
    }
};
