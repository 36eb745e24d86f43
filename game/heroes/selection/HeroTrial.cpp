/*
 * Hands a hero's rows to the hub as the trial hero and switches the game to the mission scene,
 * unless a co-op link is up.
 */
#include "game/heroes/selection/HeroTrial.h"

#include "game/data/BattleHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RoleData.h"
#include "game/heroes/HeroPanelText.h"
#include "game/host/AppHooks.h"
#include "game/ui/text/Toast.h"

void startHeroTrial(RoleData* role, RoleInfoItemData* info)
{
    if (BattleHooks::shared().isBlueFight()) {
        Toast::sharedToast()->showSystemRemind(localised("蓝牙联机中，不能试玩!"));
        return;
    }
    DataManager* hub = DataManager::shareDataManager();
    // The refusal above returns before this point, so a refused trial leaves the hub's trial state
    // untouched.
    hub->setTempRoleData(role);
    hub->setTempBuyRoleInfoData(info);
    hub->setSelectRoles({role->getRoleID()});
    hub->setISTestHero(true);
    AppHooks::shared().setGameStatus(kGameSceneStatusMission);
    hub->setCurrentMissionType(1);
}
