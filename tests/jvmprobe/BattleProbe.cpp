// Test-only entry points of the JVM test class BattleProbe: a mission started by id on the running
// game as the hero selection would start it, its steered hero driven by a script file or by the
// auto pilot, and what the battle and its settlement left.
#include "engine/platform/JniHelper.h"
#include "engine/ext/ControlButton.h"
#include "engine/storage/UserDefault.h"
#include "game/app/VZGameScene.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZResultManager.h"
#include "game/battle/screens/VZWinView.h"
#include "game/common/StringUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/support/ArenaTeams.h"
#include "tests/jvmprobe/PilotDriver.h"
#include "tests/jvmprobe/ScreenNodes.h"
#include "tests/support/BattleScript.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

using engine::JniHelper;

namespace {

std::unique_ptr<qvtest::BattleScript> g_script;
std::unique_ptr<qvtest::AutoPilot> g_pilot;
int g_frame = 0;

EnumGameSceneStatus statusOf(int missionType)
{
    return missionType == 5 ? kGameSceneStatusTowerMission
                            : (missionType == 6 ? kGameSceneStatusSeasonMission : kGameSceneStatusMission);
}

std::array<std::string, 3> team(const std::string& slots)
{
    const std::vector<std::string> ids = split(slots, ";");
    std::array<std::string, 3> team;
    for (size_t i = 0; i < team.size() && i < ids.size(); ++i) {
        team[i] = ids[i];
    }
    return team;
}

// What the screens before a battle set up: the run's first floor of a tower, the arena's teams
// ("me|enemy", slots separated by ";").
void prepare(int missionType, const std::string& missionId, std::string& heroes)
{
    if (missionType == 5 || missionType == 6) {
        getEndlessFloorUserData(missionType)->openFloor(getEndlessFloorData(missionType)->getFloor(0),
            {{missionId, kEndlessMissionNormal}});
    }
    if (missionType == 7) {
        const std::vector<std::string> sides = split(heroes, "|");
        qvtest::ArenaTeams::set(team(sides[0]), team(sides.size() > 1 ? sides[1] : ""), {});
        heroes.clear();
    }
}

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_BattleProbe_startMission(JNIEnv*, jclass, jstring mission, jint type, jstring heroList)
{
    const std::string missionId = JniHelper::jstring2string(mission);
    std::string heroes = JniHelper::jstring2string(heroList);
    prepare(type, missionId, heroes);
    DataManager* data = DataManager::shareDataManager();
    data->setCurrentMissionType(type);
    data->setCurrentMission(missionId, -1);
    data->setSelectRoles(heroes.empty() ? std::vector<std::string>() : split(heroes, ";"));
    VZResultManager::shareManager()->setResultState(0);
    g_frame = 0;
    VZGameScene::shareGameScene()->setGameStatus(statusOf(type));
}

// The steered hero plays the script file's "frame code" lines, or (no file) the auto pilot.
JNIEXPORT jboolean JNICALL Java_BattleProbe_drive(JNIEnv*, jclass, jstring path)
{
    const std::string file = JniHelper::jstring2string(path);
    g_pilot.reset(file.empty() ? new qvtest::AutoPilot() : nullptr);
    g_script.reset();
    if (file.empty()) {
        return JNI_TRUE;
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    g_script.reset(new qvtest::BattleScript(text.str()));
    return in ? JNI_TRUE : JNI_FALSE;
}

// Before each frame of a running battle: the driver's codes for the battle's frame.
JNIEXPORT void JNICALL Java_BattleProbe_beforeFrame(JNIEnv*, jclass)
{
    VZMissionManager* state = jvmprobe::runningBattle();
    if (!state) {
        return;
    }
    if (g_script) {
        g_script->apply(g_frame, state);
    } else if (g_pilot) {
        g_pilot->beforeStep(g_frame, state);
    }
    ++g_frame;
}

JNIEXPORT jboolean JNICALL Java_BattleProbe_running(JNIEnv*, jclass)
{
    return jvmprobe::seededUntilRunning() ? JNI_TRUE : JNI_FALSE;
}

// 0 until the settlement ran, then 1 won, 2 failed, 3 drawn.
JNIEXPORT jint JNICALL Java_BattleProbe_result(JNIEnv*, jclass)
{
    return VZResultManager::shareManager()->getResultState();
}

JNIEXPORT jint JNICALL Java_BattleProbe_frames(JNIEnv*, jclass)
{
    return g_frame;
}

// The auto pilot's codes so far, as a script file's text.
JNIEXPORT jstring JNICALL Java_BattleProbe_pilotScript(JNIEnv*, jclass)
{
    return JniHelper::string2jstring(g_pilot ? g_pilot->script().text() : std::string());
}

JNIEXPORT jboolean JNICALL Java_BattleProbe_isOpen(JNIEnv*, jclass, jint id)
{
    return UIManager::shareManager()->hasUIObject(id) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_BattleProbe_inCity(JNIEnv*, jclass)
{
    return VZGameScene::shareGameScene()->getCurrentStatus() == kGameSceneStatusCity &&
            UIManager::shareManager()->hasUIObject(1)
        ? JNI_TRUE
        : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_BattleProbe_returnMainCity(JNIEnv*, jclass)
{
    VZResultManager::shareManager()->returnMainCity();
}

JNIEXPORT jint JNICALL Java_BattleProbe_setting(JNIEnv*, jclass, jstring key)
{
    return engine::UserDefault::getInstance()->getIntegerForKey(JniHelper::jstring2string(key).c_str(), -1000);
}

JNIEXPORT jlong JNICALL Java_BattleProbe_currency(JNIEnv*, jclass, jint id)
{
    return static_cast<jlong>(DataManager::shareDataManager()->getUserData()->getVirNumber(id));
}

// The open win screen as after a world boss of the level, its share button pressed; false without
// the screen or the button.
JNIEXPORT jboolean JNICALL Java_BattleProbe_shareWorldBoss(JNIEnv*, jclass, jint level)
{
    auto* win = jvmprobe::openScreen<VZWinView>(VZWinView::kUiId);
    if (!win) {
        return JNI_FALSE;
    }
    win->setBossLevel(level);
    if (!win->getShareButton()) {
        return JNI_FALSE;
    }
    win->getShareButton()->sendActionsForControlEvents(engine::ControlEventTouchUpInside);
    return JNI_TRUE;
}

} // extern "C"
