#pragma once

#include "game/heroes/selection/VZMissionSelectRolePresenter.h"

// The hero selection of one slot of the player's arena team: the slot's hero first, then the other
// owned heroes. Confirming saves the arena line-up ("1;hero;2;hero;3;hero", a hero in one slot
// only) and returns to the arena screen; cancelling saves nothing. Nothing starts a battle.
class VZArenaSelectRolePresenter : public VZMissionSelectRolePresenter {
public:
    static VZArenaSelectRolePresenter* create(VZMissionSelectRoleView* view);

    bool initWithView(VZMissionSelectRoleView* view) override;
    void onCancle(engine::Ref* sender, engine::ControlEvent event) override;
    void onSure(engine::Ref* sender, engine::ControlEvent event) override;
    void initRolesData() override;
    void updateSelecetData() override;
    void addTargetWithActionForControlEvents() override;

private:
    VZArenaSelectRolePresenter() = default;
};
