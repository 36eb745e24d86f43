#pragma once

#include "game/heroes/missions/MissionHero.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the hero-dungeon entry for UI 217 and ticks it every frame.
class MissionHeroUI : public ScreenWrapper<MissionHero> {
public:
    static MissionHeroUI* create() { return make<MissionHeroUI>(); }

    explicit MissionHeroUI(MissionHero* screen)
        : ScreenWrapper(screen, "MissionHeroUI", UIPlacement::Centred)
    {
    }

    void tick(float dt) override { getScreen()->tick(dt); }
};
