// Test-only entry points of the JVM test class TowerProbe: a tower result and the daily counters
// through the real host, and what reached the settings store and the notification centre.
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/JniHelper.h"
#include "engine/storage/UserDefault.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/records/EndlessTable.h"

#include <string>

using engine::JniHelper;

namespace {

// Drives tower uploads and counter queries through the game's own objects and lets Java read back
// what they left behind. Query answers arrive as notifications: queryCounter() registers an
// observer on its first call, the observer appends each answer's event name to this text, and
// takeEvents() hands the text over and empties it.
std::string g_events;
// Null until the first query, so it also serves as the mark that the observer is registered.
engine::String* g_observer = nullptr;

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_TowerProbe_upload(JNIEnv*, jclass, jint mode, jint score, jint floor)
{
    return getEndlessTable(mode)->uploadEnldessScore(score, floor, -1) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_TowerProbe_uploadPending(JNIEnv*, jclass, jint mode)
{
    return getEndlessTable(mode)->uploadEnldessLocalScore(-1) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_TowerProbe_setting(JNIEnv*, jclass, jstring key)
{
    // The default of -1000 lets a test tell a key that was never written from a stored 0.
    return engine::UserDefault::getInstance()->getIntegerForKey(JniHelper::jstring2string(key).c_str(), -1000);
}

JNIEXPORT void JNICALL Java_TowerProbe_setStoryMission(JNIEnv*, jclass, jstring mission)
{
    DataManager::shareDataManager()->getUserData()->setMission(JniHelper::jstring2string(mission), 1);
}

JNIEXPORT void JNICALL Java_TowerProbe_queryCounter(JNIEnv*, jclass, jstring key)
{
    if (!g_observer) {
        g_observer = engine::String::create("tower probe");
        g_observer->retain();
        engine::NotificationCenter::getInstance()->addObserver(
            g_observer,
            [](engine::Ref* object) {
                // A payload that is not a dictionary is still recorded, as "?": an answer for "a"
                // followed by such a payload gives "a;?;".
                auto* payload = dynamic_cast<engine::Dictionary*>(object);
                g_events += (payload ? payload->valueForKey("event")->getString() : std::string("?")) + ";";
            },
            "INT_QUERY_EVENT_BACK", nullptr);
    }
    // Sent after the registration above, so even an answer posted during this very call is
    // recorded.
    InterfaceManager::qureyEvent(JniHelper::jstring2string(key), false, nullptr);
}

JNIEXPORT jstring JNICALL Java_TowerProbe_takeEvents(JNIEnv*, jclass)
{
    // Copied before the clear, so each event is handed over once and a second call with nothing
    // new returns an empty text.
    const std::string events = g_events;
    g_events.clear();
    return JniHelper::string2jstring(events);
}

} // extern "C"
