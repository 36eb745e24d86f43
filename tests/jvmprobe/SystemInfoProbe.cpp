// Test-only entry points of the JVM test class SystemInfoProbe: device texts and the logger's
// choice through the real host utility class.
#include "game/common/HostHooks.h"
#include "game/common/Log.h"
#include "game/common/SystemInfo.h"

#include "engine/assets/FileUtils.h"
#include "engine/platform/JniHelper.h"

#include <string>
#include <vector>

extern "C" {

// Hands Java the device texts as one string array and shows how the logger reacts to a given
// online setting or writable folder. The array has no keys: the order of the list is the contract
// with the Java side, from the brand at index 0 to the SD card base at index 8. The two logger
// calls change process-wide state before they read the shared logger, and that change stays after
// they return.
JNIEXPORT jobjectArray JNICALL Java_SystemInfoProbe_deviceTexts(JNIEnv* env, jclass)
{
    const std::vector<std::string> texts = {
        SystemInfo::getDeviceBrand(), SystemInfo::getSystemModel(), SystemInfo::getSystemVersion(),
        SystemInfo::getPackageName(), SystemInfo::getAppVersion(), SystemInfo::getAppId(),
        SystemInfo::getDeviceId(), SystemInfo::getUserId(), SystemInfo::getSDCardBase(),
    };
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray answer = env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    for (size_t i = 0; i < texts.size(); ++i) {
        jstring text = engine::JniHelper::string2jstring(texts[i]);
        env->SetObjectArrayElement(answer, static_cast<jsize>(i), text);
        // The array holds its own reference to the text, so the local one is dropped each round
        // instead of piling up until the call returns.
        env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(stringClass);
    return answer;
}

JNIEXPORT jintArray JNICALL Java_SystemInfoProbe_logChoice(JNIEnv* env, jclass, jstring config)
{
    const std::string text = engine::JniHelper::jstring2string(config);
    // Answers "Log" with the test's text and any other key with the caller's default. The text is
    // captured by value since the hook outlives this call, and it is installed before the logger
    // is fetched below.
    HostHooks::shared().getOnlineConfig = [text](const std::string& key, const std::string& def, bool) {
        return key == "Log" ? text : def;
    };
    Log* log = Log::sharedLog();
    // Level first, then mode; Java tells them apart by position alone.
    const jint values[] = {log->getLogLevel(), log->getLogMode()};
    jintArray answer = env->NewIntArray(2);
    env->SetIntArrayRegion(answer, 0, 2, values);
    return answer;
}

JNIEXPORT jstring JNICALL Java_SystemInfoProbe_logFileName(JNIEnv*, jclass, jstring writable)
{
    engine::FileUtils::getInstance()->setWritablePath(engine::JniHelper::jstring2string(writable));
    return engine::JniHelper::string2jstring(Log::sharedLog()->getFileName());
}

} // extern "C"
