/*
 * Wraps the tabbed mission layer in a centred screen and leaves everything else to the shared
 * wrapper and layer.
 */
#pragma once

#include "game/heroes/missions/MissionUI2.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the mission screen for UI 300.
class MissionUIUI2 : public ScreenWrapper<MissionUI2> {
public:
    static MissionUIUI2* create() { return make<MissionUIUI2>(); }

    explicit MissionUIUI2(MissionUI2* screen)
        : ScreenWrapper(screen, "MissionUIUI2", UIPlacement::Centred)
    {
    }
};
