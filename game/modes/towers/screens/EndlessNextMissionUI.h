#pragma once

#include "game/modes/towers/screens/EndlessNextMission.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the tower battle's next-mission screen for the registry.
class EndlessNextMissionUI : public ScreenWrapper<EndlessNextMission> {
public:
    static EndlessNextMissionUI* create() { return make<EndlessNextMissionUI>(); }

    explicit EndlessNextMissionUI(EndlessNextMission* screen)
        : ScreenWrapper(screen, "EndlessNextMissionUI", UIPlacement::Centred)
    {
    }
};
