/*
 * Answers questions about the device, the app and the user by handing a method name to callText,
 * whose reply is an empty string for each name.
 */
#include "game/app/SystemInfo.h"

namespace {

// Slash-separated package path, the form in which JNI looks up a class.
const char* const kUtilClass = "com/oskra/util/SystemUtil";

// Temporary: answers as a host without the utility class until the engine's JNI helper exists.
std::string callText(const char* method)
{
    (void)kUtilClass;
    (void)method;
    return std::string();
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
// The requested name ends in Dir, unlike the getter, so the two cannot be derived from each other.
std::string SystemInfo::getSDCardBase() { return callText("getSDCardBaseDir"); }

void SystemInfo::logSystemInfo()
{
}

void SystemInfo::logStack()
{
}
