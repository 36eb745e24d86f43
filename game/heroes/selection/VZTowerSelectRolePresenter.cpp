/*
 * Adapts the base hero selection to a tower run. initWithView lets the base set up the screen and
 * then changes the view, initRolesData cleans the selection and orders the list by the run's
 * state, and onSure starts the battle once the minimum is met. The mode is read through the
 * virtual getRoleUserData, so a subclass can reuse all this for another run.
 */
#include "game/heroes/selection/VZTowerSelectRolePresenter.h"

#include "engine/base/Dictionary.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "game/common/Log.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/RoleData.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/selection/HeroSelection.h"
#include "game/heroes/selection/VZMissionSelectRoleView.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int kEndlessMode = 5;

bool contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

VZTowerSelectRolePresenter* VZTowerSelectRolePresenter::create(VZMissionSelectRoleView* view)
{
    // The object comes back autoreleased with only its view set; the caller has to retain it and
    // call initWithView.
    auto* presenter = new VZTowerSelectRolePresenter();
    presenter->m_view = view;
    presenter->autorelease();
    return presenter;
}

int VZTowerSelectRolePresenter::getRoleUserData() const
{
    return kEndlessMode;
}

bool VZTowerSelectRolePresenter::initWithView(VZMissionSelectRoleView* view)
{
    if (!VZMissionSelectRolePresenter::initWithView(view)) {
        return false;
    }
    // The text is a child of the view and not of the button, so both have to be hidden.
    view->getBtnCancle()->setVisible(false);
    view->getLabCancle()->setVisible(false);
    view->getLabPlayTitle()->setString(localised("可以同时上场三个英雄"));
    return true;
}

void VZTowerSelectRolePresenter::onSure(engine::Ref*, engine::ControlEvent)
{
    if (checkMissionHero()) {
        startBattle(kGameSceneStatusTowerMission);
    }
}

// The living heroes of the run's last line-up first, then the owned heroes, then the rest. A hero
// who died in the run cannot be picked, so a saved line-up loses him here rather than sending him
// into the next battle.
void VZTowerSelectRolePresenter::initRolesData()
{
    const int mode = getRoleUserData();
    // With no selection dictionary there is nothing to drop, and the list is still built.
    if (engine::Dictionary* selected = HeroSelection::dictionary()) {
        for (const std::string& id : HeroSelection::heroIds()) {
            if (!ModesHooks::shared().towerHeroAlive(mode, id)) {
                Log::sharedLog()->logInfo(3, "VZTowerSelectRolePresenter: hero %s fell in the run, out of the line-up",
                                          id.c_str());
                selected->removeObjectForKey(id);
            }
        }
    }
    const std::vector<std::string> alive = ModesHooks::shared().towerBattleHeroes(mode, false);
    // The lambda holds alive by reference, so it is valid only during this call. With owned heroes
    // A, B and C, D not owned and only C in alive, the list reads C, A, B, D.
    listRoles([&alive](RoleData* role) { return contains(alive, role->getRoleID()); }, true);
    // Comes after listRoles because it depends on the number of rows.
    lockShortList();
}
