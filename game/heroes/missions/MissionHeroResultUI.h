#pragma once

#include "game/heroes/missions/MissionHeroResult.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the hero-dungeon result for UI 218 at the window's origin.
class MissionHeroResultUI : public ScreenWrapper<MissionHeroResult> {
public:
    static MissionHeroResultUI* create() { return make<MissionHeroResultUI>(); }

    explicit MissionHeroResultUI(MissionHeroResult* screen)
        : ScreenWrapper(screen, "MissionHeroResultUI", UIPlacement::Origin)
    {
    }

    // A settled battle's screen: the back key neither closes it nor pauses the battle below.
    bool supportBackKey() override { return false; }
};
