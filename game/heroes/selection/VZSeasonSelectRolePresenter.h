#pragma once

#include "game/heroes/selection/VZTowerSelectRolePresenter.h"

// The hero selection of the season tower: the endless tower's rules on the season run; the confirm
// warns when the season chest bag is full and starts the season mission (scene status 9) anyway.
class VZSeasonSelectRolePresenter : public VZTowerSelectRolePresenter {
public:
    static VZSeasonSelectRolePresenter* create(VZMissionSelectRoleView* view);

    void onSure(engine::Ref* sender, engine::ControlEvent event) override;
    int getRoleUserData() const override;

private:
    VZSeasonSelectRolePresenter() = default;
};
