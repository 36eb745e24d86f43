/*
 * Runs the tower selection with mode 6: the inherited initRolesData asks getRoleUserData for the
 * mode, so overriding that one method switches both the hero order and the removal of fallen
 * heroes to the season run.
 */
#include "game/heroes/selection/VZSeasonSelectRolePresenter.h"

namespace {

const int kSeasonMode = 6;

} // namespace

VZSeasonSelectRolePresenter* VZSeasonSelectRolePresenter::create(VZMissionSelectRoleView* view)
{
    auto* presenter = new VZSeasonSelectRolePresenter();
    presenter->m_view = view;
    presenter->autorelease();
    return presenter;
}

int VZSeasonSelectRolePresenter::getRoleUserData() const
{
    return kSeasonMode;
}

void VZSeasonSelectRolePresenter::onSure(engine::Ref*, engine::ControlEvent)
{
    // Below the minimum nothing is saved or started.
    if (!checkMissionHero()) {
        return;
    }
    warnFullSeasonChests();
    startBattle(kGameSceneStatusSeasonMission);
}
