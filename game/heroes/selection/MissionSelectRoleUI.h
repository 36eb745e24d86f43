#pragma once

#include "game/heroes/selection/VZMissionSelectRolePresenter.h"
#include "game/heroes/selection/VZMissionSelectRoleView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the hero selection for UI 11 at the window's centre and ticks its presenter.
class MissionSelectRoleUI : public ScreenWrapper<VZMissionSelectRoleView> {
public:
    static MissionSelectRoleUI* create() { return make<MissionSelectRoleUI>(); }

    explicit MissionSelectRoleUI(VZMissionSelectRoleView* screen)
        : ScreenWrapper(screen, "MissionSelectRoleUI", UIPlacement::Middle)
    {
    }

    void tick(float dt) override { getScreen()->getPresenter()->tick(dt); }
};
