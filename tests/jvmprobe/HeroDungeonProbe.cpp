// Test-only entry points of the JVM test class HeroDungeonProbe: the mode selection and the
// hero-dungeon entry opened through the registry over the real host, and what they hold.
#include "engine/platform/JniHelper.h"
#include "engine/storage/UserDefault.h"
#include "game/data/hub/DataManager.h"
#include "game/heroes/missions/MissionHero.h"
#include "game/heroes/missions/MissionHeroUI.h"
#include "game/heroes/missions/MissionSelect.h"
#include "game/heroes/missions/MissionSelectUI.h"
#include "game/ui/screens/UIManager.h"

#include <string>

using engine::JniHelper;

namespace {

// The registry hands out the MissionHeroUI wrapper, not the screen itself. With the entry closed,
// or another type under that id, the cast gives null and so does this function.
MissionHero* openEntry()
{
    auto* wrapper = dynamic_cast<MissionHeroUI*>(UIManager::shareManager()->getUIObject(MissionHero::kUiId));
    return wrapper ? wrapper->getScreen() : nullptr;
}

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_HeroDungeonProbe_openModes(JNIEnv*, jclass)
{
    return UIManager::shareManager()->showUIById(MissionSelect::kUiId, nullptr) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_HeroDungeonProbe_enterHeroDungeon(JNIEnv*, jclass)
{
    auto* wrapper = dynamic_cast<MissionSelectUI*>(UIManager::shareManager()->getUIObject(MissionSelect::kUiId));
    if (!wrapper) {
        return JNI_FALSE;
    }
    // Calls the mode selection's own handler. The return value then comes from looking the entry
    // up again, so it is true only if the entry is registered by the time the handler returns.
    wrapper->getScreen()->HeroMission();
    return openEntry() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_HeroDungeonProbe_closeAll(JNIEnv*, jclass)
{
    // The entry was opened from the mode selection, so it is removed first and the selection after
    // it.
    UIManager::shareManager()->removeUIByID(MissionHero::kUiId);
    UIManager::shareManager()->removeUIByID(MissionSelect::kUiId);
}

JNIEXPORT jstring JNICALL Java_HeroDungeonProbe_pair(JNIEnv* env, jclass)
{
    MissionHero* entry = openEntry();
    // Gives "first,second" from slots 1 and 2, or an empty string while the entry is closed. An
    // open entry with two empty ids still gives ",".
    const std::string pair = entry ? entry->getHeroId(1) + "," + entry->getHeroId(2) : "";
    return env->NewStringUTF(pair.c_str());
}

JNIEXPORT jint JNICALL Java_HeroDungeonProbe_weekday(JNIEnv*, jclass)
{
    return DataManager::shareDataManager()->getDay();
}

JNIEXPORT jint JNICALL Java_HeroDungeonProbe_attempts(JNIEnv*, jclass)
{
    // The fallback of -1000 lets the test tell a key that was never stored from a stored count of
    // 0.
    return engine::UserDefault::getInstance()->getIntegerForKey(MissionHero::kAttemptsKey, -1000);
}

JNIEXPORT void JNICALL Java_HeroDungeonProbe_setAttempts(JNIEnv*, jclass, jint attempts)
{
    // Writes the same key that attempts reads, so a test can set up a used or fresh day without
    // playing.
    engine::UserDefault::getInstance()->setIntegerForKey(MissionHero::kAttemptsKey, attempts);
}

JNIEXPORT jstring JNICALL Java_HeroDungeonProbe_resetDay(JNIEnv* env, jclass)
{
    return env->NewStringUTF(engine::UserDefault::getInstance()->getStringForKey("heromission").c_str());
}

} // extern "C"
