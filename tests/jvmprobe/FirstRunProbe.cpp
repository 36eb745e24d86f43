// Test-only entry points of the first-run JVM test (class FirstRunProbe): the coins, the scene
// status and the two calls of the battle's victory screen, which is not built yet.
#include "engine/platform/JniHelper.h"
#include "game/city/GuideManager.h"
#include "game/data/CityHooks.h"
#include "game/data/DataManager.h"
#include "game/data/UserData.h"
#include "game/host/AppHooks.h"

extern "C" {

JNIEXPORT jint JNICALL Java_FirstRunProbe_status(JNIEnv*, jclass)
{
    return AppHooks::shared().currentStatus();
}

JNIEXPORT jlong JNICALL Java_FirstRunProbe_coins(JNIEnv*, jclass)
{
    return static_cast<jlong>(DataManager::shareDataManager()->getUserData()->getVirNumber(1));
}

JNIEXPORT void JNICALL Java_FirstRunProbe_victory(JNIEnv*, jclass)
{
    CityHooks::shared().judgeGuide(GuideManager::kSceneVictory);
}

JNIEXPORT void JNICALL Java_FirstRunProbe_returnToCity(JNIEnv*, jclass)
{
    AppHooks::shared().setGameStatus(kGameSceneStatusCity);
}

} // extern "C"
