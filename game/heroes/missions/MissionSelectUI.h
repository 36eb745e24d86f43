/*
 * Wraps the mode selection layer in a centred screen and adds no behaviour of its own beyond the
 * shared wrapper.
 */
#pragma once

#include "game/heroes/missions/MissionSelect.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the mode selection for UI 216.
class MissionSelectUI : public ScreenWrapper<MissionSelect> {
public:
    static MissionSelectUI* create() { return make<MissionSelectUI>(); }

    explicit MissionSelectUI(MissionSelect* screen)
        : ScreenWrapper(screen, "MissionSelectUI", UIPlacement::Centred)
    {
    }
};
