// Test-only entry points of the JVM tests' tower player (class jvmsupport.TowerRunProbe): the cells
// of the hero selection and the season chest bag, the run's saves (floor, chest bag, keys) and
// the auto pilot that fights the battles.
#include "engine/base/Array.h"
#include "engine/ext/ControlButton.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Node.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZResultManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/selection/HeroSelection.h"
#include "game/heroes/selection/VZMissionSelectRoleItemPresenter.h"
#include "game/heroes/selection/VZMissionSelectRoleItemView.h"
#include "game/heroes/selection/VZMissionSelectRoleView.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/screens/SeasonChestItem.h"
#include "game/modes/towers/records/SeasonKeyData.h"
#include "game/modes/towers/screens/TowerRankingLayer.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/jvmprobe/PilotDriver.h"
#include "tests/jvmprobe/ScreenNodes.h"
#include "tests/support/BattleScript.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using engine::JniHelper;

namespace {

const int kHeroSelection = 11;
const int kSeasonChestBag = 443;

std::unique_ptr<qvtest::AutoPilot> g_pilot;
int g_frame = 0;

using jvmprobe::pointArray;
using jvmprobe::shown;

engine::Node* screenLayer(int id)
{
    UIObject* ui = UIManager::shareManager()->getUIObject(id);
    return ui ? ui->getLayer() : nullptr;
}

template <typename Wanted>
void collect(engine::Node* node, std::vector<Wanted*>& found)
{
    for (engine::Node* child : node->getChildren()) {
        if (auto* wanted = dynamic_cast<Wanted*>(child)) {
            found.push_back(wanted);
        }
        collect(child, found);
    }
}

VZMissionSelectRoleView* heroSelection()
{
    return jvmprobe::openScreen<VZMissionSelectRoleView>(kHeroSelection);
}

} // namespace

extern "C" {

// The first chest the open season chest bag lists; (-1, -1) without one.
JNIEXPORT jfloatArray JNICALL Java_jvmsupport_TowerRunProbe_seasonChestAt(JNIEnv* env, jclass)
{
    std::vector<SeasonChestItem*> chests;
    if (engine::Node* bag = screenLayer(kSeasonChestBag)) {
        collect(bag, chests);
    }
    for (SeasonChestItem* chest : chests) {
        if (shown(chest) && chest->getSpriteItem()) {
            return jvmprobe::aimAt(env, chest);
        }
    }
    return pointArray(env, engine::Point(-1, -1));
}

// The heroes the hero selection has picked, ";"-separated.
JNIEXPORT jstring JNICALL Java_jvmsupport_TowerRunProbe_pickedHeroes(JNIEnv*, jclass)
{
    std::string ids;
    for (const std::string& id : HeroSelection::heroIds()) {
        ids += (ids.empty() ? "" : ";") + id;
    }
    return JniHelper::string2jstring(ids);
}

// The hero selection's button of an owned hero, or with "" its challenge button.
JNIEXPORT jfloatArray JNICALL Java_jvmsupport_TowerRunProbe_heroAt(JNIEnv* env, jclass, jstring hero)
{
    VZMissionSelectRoleView* view = heroSelection();
    const std::string id = JniHelper::jstring2string(hero);
    if (!view) {
        return pointArray(env, engine::Point(-1, -1));
    }
    if (id.empty()) {
        return jvmprobe::aimAt(env, view->getBtnSure());
    }
    std::vector<VZMissionSelectRoleItemView*> cells;
    collect(view, cells);
    for (VZMissionSelectRoleItemView* cell : cells) {
        RoleData* role = cell->getPresenter() ? cell->getPresenter()->getRoleData() : nullptr;
        if (role && role->getISOwen() && role->getRoleID() == id && shown(cell)) {
            return jvmprobe::aimAt(env, cell->getBtnRole());
        }
    }
    return pointArray(env, engine::Point(-1, -1));
}

// The run's open floor: "floor=<id>;missions=<id>_<status>_<type>,... in slot order;next=<count>;score=<score>".
JNIEXPORT jstring JNICALL Java_jvmsupport_TowerRunProbe_floor(JNIEnv*, jclass, jint mode)
{
    EndlessFloorUserData* store = getEndlessFloorUserData(mode);
    if (!store) {
        return JniHelper::string2jstring("none");
    }
    const EndlessFloorLocalData floor = store->getData();
    std::string missions;
    for (const EndlessMissionLocalData& mission : floor.missions) {
        missions += (missions.empty() ? "" : ",") + mission.getData() + "_" +
                    std::to_string(floor.getMissionType(mission.missionId, mode));
    }
    return JniHelper::string2jstring("floor=" + std::to_string(floor.floor) + ";missions=" + missions +
                                     ";next=" + std::to_string(store->getNextMissions()) +
                                     ";score=" + std::to_string(store->getScoreMissions()));
}

// The mode's chest bag as "type,count;" for each held type.
JNIEXPORT jstring JNICALL Java_jvmsupport_TowerRunProbe_chests(JNIEnv*, jclass, jint mode)
{
    EndlessChestUserData* bag = getEndlessChestUserData(mode);
    return JniHelper::string2jstring(bag ? getChestsString(bag->getAllChest(false)) : "none");
}

JNIEXPORT jint JNICALL Java_jvmsupport_TowerRunProbe_keys(JNIEnv*, jclass)
{
    return SeasonKeyData::sharedManager()->getTotalKeyCount();
}

// The battle layer's address: a next mission keeps the layer, any other battle makes a new one.
JNIEXPORT jstring JNICALL Java_jvmsupport_TowerRunProbe_battleLayer(JNIEnv*, jclass)
{
    return JniHelper::string2jstring(std::to_string(reinterpret_cast<std::uintptr_t>(VZMission::currentMission())));
}

// The rows the open leaderboard (405 or 442) lists, -1 while it is not open.
JNIEXPORT jint JNICALL Java_jvmsupport_TowerRunProbe_boardRows(JNIEnv*, jclass, jint id)
{
    auto* board = jvmprobe::openScreen<TowerRankingLayer>(id);
    return board && board->getRows() ? static_cast<jint>(board->getRows()->count()) : -1;
}

// The auto pilot steers the hero of every battle from now on, and the settlement's result is
// cleared for it.
JNIEXPORT void JNICALL Java_jvmsupport_TowerRunProbe_pilot(JNIEnv*, jclass)
{
    g_pilot.reset(new qvtest::AutoPilot());
    g_frame = 0;
    VZResultManager::shareManager()->setResultState(0);
}

// The saved story progress: from mission 4025 the city's tower building opens the hub.
JNIEXPORT void JNICALL Java_jvmsupport_TowerRunProbe_setProgress(JNIEnv*, jclass, jstring mission)
{
    DataManager::shareDataManager()->getUserData()->setMission(JniHelper::jstring2string(mission), 1);
}

// Before each frame: the pilot's codes for a running battle, the fixed chance while one loads.
JNIEXPORT jboolean JNICALL Java_jvmsupport_TowerRunProbe_beforeFrame(JNIEnv*, jclass)
{
    if (!jvmprobe::seededUntilRunning()) {
        return JNI_FALSE;
    }
    if (g_pilot) {
        g_pilot->beforeStep(g_frame++, jvmprobe::runningBattle());
    }
    return JNI_TRUE;
}

// 0 until a settlement ran, then 1 won, 2 failed, 3 drawn.
JNIEXPORT jint JNICALL Java_jvmsupport_TowerRunProbe_result(JNIEnv*, jclass)
{
    return VZResultManager::shareManager()->getResultState();
}

// The owned heroes at that level, in memory only: a player strong enough for the towers' bosses.
JNIEXPORT void JNICALL Java_jvmsupport_TowerRunProbe_levelHeroes(JNIEnv*, jclass, jint level)
{
    engine::Array* roles = DataManager::shareDataManager()->getUserData()->getArrayRoleData();
    for (unsigned int i = 0; roles && i < roles->count(); ++i) {
        auto* role = dynamic_cast<RoleData*>(roles->objectAtIndex(i));
        if (role && role->getISOwen()) {
            role->setLV(level);
        }
    }
}

} // extern "C"
