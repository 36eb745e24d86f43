// Test-only entry points of the JVM test class CoopProbe: the host device calls its client into a
// co-op battle as its win screen's replay would, and either device reads what its battle, its win
// screen and its save database hold.
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "engine/platform/JniHelper.h"
#include "game/battle/coop/BluetoothHelper.h"
#include "game/battle/coop/VZBlueMissionManager.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZRole.h"
#include "game/battle/VZResultManager.h"
#include "game/battle/screens/VZWinPresenter.h"
#include "game/battle/screens/VZWinView.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/UserData.h"
#include "game/data/missions/VZMissionRewardData.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/jvmprobe/PilotDriver.h"
#include "tests/jvmprobe/ScreenNodes.h"

#include <sqlite3.h>

#include <string>

using engine::JniHelper;

namespace {

const int kUiWin = 41;

// "id:count;" for each row of a two-column query of the save database.
std::string savedRows(const char* sql)
{
    sqlite3_stmt* statement = DBUtil::prepare(DataManager::shareDataManager()->getUserData()->getUserInfoDB(), sql);
    std::string text;
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        text += std::to_string(sqlite3_column_int64(statement, 0)) + ":" +
                std::to_string(sqlite3_column_int64(statement, 1)) + ";";
    }
    sqlite3_finalize(statement);
    return text;
}

} // namespace

extern "C" {

// The host's line-up of one hero for a mission, then the co-op battle's call of the client (ENTERG).
JNIEXPORT void JNICALL Java_CoopProbe_hostGame(JNIEnv*, jclass, jstring mission, jint type, jstring hero)
{
    DataManager* data = DataManager::shareDataManager();
    data->setCurrentMissionType(type);
    data->setCurrentMission(JniHelper::jstring2string(mission), -1);
    data->setSelectRoles({JniHelper::jstring2string(hero)});
    VZResultManager::shareManager()->setResultState(0);
    BluetoothHelper::share()->hostGame();
}

// "uid:roleId;" for every role of the running battle's hero side, "-" before a battle runs.
JNIEXPORT jstring JNICALL Java_CoopProbe_heroSide(JNIEnv*, jclass)
{
    VZMissionManager* state = jvmprobe::runningBattle();
    if (!state) {
        return JniHelper::string2jstring("-");
    }
    std::string text;
    for (engine::Ref* object : *state->getArrayPartner()) {
        auto* role = static_cast<VZRole*>(object);
        const std::string id = role->getMonsterData() ? role->getMonsterData()->getID() : "?";
        text += std::to_string(role->getUniqID()) + ":" + id + ";";
    }
    return JniHelper::string2jstring(text);
}

// The enemies the running battle holds; 0 before a battle runs.
JNIEXPORT jint JNICALL Java_CoopProbe_enemies(JNIEnv*, jclass)
{
    VZMissionManager* state = jvmprobe::runningBattle();
    return state && state->getArrayEnemy() ? static_cast<jint>(state->getArrayEnemy()->count()) : 0;
}

// The unique number of the battle's steered hero; 0 with none.
JNIEXPORT jint JNICALL Java_CoopProbe_steeredHero(JNIEnv*, jclass)
{
    VZMissionManager* state = jvmprobe::runningBattle();
    return state && state->getHero() ? state->getHero()->getUniqID() : 0;
}

// The world centre of the open win screen's replay button; (-1, -1) while it is not open.
JNIEXPORT jfloatArray JNICALL Java_CoopProbe_replayAt(JNIEnv* env, jclass)
{
    auto* win = jvmprobe::openScreen<VZWinView>(kUiWin);
    engine::ControlButton* replay = win ? win->getContBtnAgain() : nullptr;
    if (!replay) {
        return jvmprobe::pointArray(env, engine::Point(-1, -1));
    }
    return jvmprobe::aimAt(env, replay, replay->getParent()->convertToWorldSpace(replay->getPosition()));
}

JNIEXPORT jboolean JNICALL Java_CoopProbe_mirrors(JNIEnv*, jclass)
{
    return dynamic_cast<VZBlueMissionManager*>(jvmprobe::runningBattle()) ? JNI_TRUE : JNI_FALSE;
}

// "id:count;" for every item the open win screen lists, in its order; "-" while it is not open.
JNIEXPORT jstring JNICALL Java_CoopProbe_winList(JNIEnv*, jclass)
{
    auto* win = jvmprobe::openScreen<VZWinView>(kUiWin);
    engine::Array* items = win ? win->getPresenter()->getArrayItems() : nullptr;
    if (!items) {
        return JniHelper::string2jstring("-");
    }
    std::string text;
    for (engine::Ref* object : *items) {
        auto* item = static_cast<BackPackItemData*>(object);
        text += std::to_string(item->getItemID()) + ":" + std::to_string(item->getItemNum()) + ";";
    }
    return JniHelper::string2jstring(text);
}

JNIEXPORT jstring JNICALL Java_CoopProbe_saved(JNIEnv*, jclass)
{
    const std::string coins =
        savedRows(("select itemid, num / " + std::to_string(QV_VIR_MASK) + " from virtualitem where itemid = 1").c_str());
    return JniHelper::string2jstring(
        coins + savedRows("select itemid, sum(num) from backpack group by itemid order by itemid"));
}

JNIEXPORT jstring JNICALL Java_CoopProbe_lineUp(JNIEnv*, jclass)
{
    MissionSelectHeroData* lineUp = DataManager::shareDataManager()->getMissionSelectHeroData();
    if (!lineUp) {
        return JniHelper::string2jstring("-");
    }
    std::string text;
    for (engine::Ref* key : *lineUp->getDicHeros()->allKeys()) {
        if (auto* heroId = dynamic_cast<engine::String*>(key)) {
            text += heroId->getString() + ";";
        }
    }
    return JniHelper::string2jstring(text);
}

JNIEXPORT jlong JNICALL Java_CoopProbe_winCoins(JNIEnv*, jclass)
{
    VZMissionRewardData* reward = VZMissionRewardData::create();
    reward->initWitID(DataManager::shareDataManager()->getCurrentMission(-1));
    return reward->getCopper();
}

} // extern "C"
