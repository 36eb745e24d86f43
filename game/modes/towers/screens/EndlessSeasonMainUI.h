#pragma once

#include "game/modes/towers/screens/EndlessSeasonMain.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the season tower's floor screen for the registry.
class EndlessSeasonMainUI : public ScreenWrapper<EndlessSeasonMain> {
public:
    static EndlessSeasonMainUI* create() { return make<EndlessSeasonMainUI>(); }

    explicit EndlessSeasonMainUI(EndlessSeasonMain* screen)
        : ScreenWrapper(screen, "EndlessSeasonMainUI", UIPlacement::Centred)
    {
    }
};
