/*
 * Asks static methods of the host's Java utility class for device and app texts over JNI. Each
 * getter hands a Java method name to callText, which looks the method up, calls it, clears a
 * thrown exception and releases the references.
 */
#include "game/common/SystemInfo.h"

#include "engine/platform/JniHelper.h"

namespace {

const char* const kUtilClass = "com/oskra/util/SystemUtil";

// A static text method of the host's utility class; empty when the host lacks it.
std::string callText(const char* method)
{
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, kUtilClass, method, "()Ljava/lang/String;")) {
        return std::string();
    }
    auto answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    std::string text;
    // A pending Java exception must be cleared before jstring2string makes more JNI calls. After
    // one, the answer is not read and text stays empty.
    if (!engine::JniHelper::clearException(info.env)) {
        text = engine::JniHelper::jstring2string(answer);
    }
    if (answer) {
        // Local references are released by hand: a native thread that does not return to Java
        // would otherwise pile them up.
        info.env->DeleteLocalRef(answer);
    }
    info.env->DeleteLocalRef(info.classID);
    return text;
}

} // namespace

std::string SystemInfo::getDeviceBrand() { return callText("getDeviceBrand"); }
std::string SystemInfo::getSystemModel() { return callText("getSystemModel"); }
std::string SystemInfo::getSystemVersion() { return callText("getSystemVersion"); }
std::string SystemInfo::getPackageName() { return callText("getPackageName"); }
std::string SystemInfo::getAppVersion() { return callText("getAppVersion"); }
std::string SystemInfo::getAppId() { return callText("getAppId"); }
std::string SystemInfo::getDeviceId() { return callText("getDeviceId"); }
std::string SystemInfo::getUserId() { return callText("getUserId"); }
// The Java method name ends in Dir, unlike the name here.
std::string SystemInfo::getSDCardBase() { return callText("getSDCardBaseDir"); }

void SystemInfo::logSystemInfo()
{
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, kUtilClass, "logSystemInfo", "()V")) {
        return;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    engine::JniHelper::clearException(info.env);
    info.env->DeleteLocalRef(info.classID);
}

void SystemInfo::logStack()
{
}
