#pragma once

#include "game/heroes/selection/VZMissionSelectRolePresenter.h"

// The hero selection of the endless tower: the heroes of the run's last line-up who are still
// alive come first; heroes who died in the run stand among the owned ones, marked dead, and are
// dropped from the line-up. There is no cancel button; the confirm starts the tower mission
// (scene status 7). Close saves the selection as the story's does.
class VZTowerSelectRolePresenter : public VZMissionSelectRolePresenter {
public:
    static VZTowerSelectRolePresenter* create(VZMissionSelectRoleView* view);

    bool initWithView(VZMissionSelectRoleView* view) override;
    void onSure(engine::Ref* sender, engine::ControlEvent event) override;
    void initRolesData() override;
    // The tower mode whose run the list reads (5; the season tower 6).
    virtual int getRoleUserData() const;

protected:
    VZTowerSelectRolePresenter() = default;
};
