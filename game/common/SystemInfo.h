#pragma once

#include <string>

// Device and app texts from the host's utility class "com/oskra/util/SystemUtil". Nothing is
// cached; a method the host lacks gives an empty text.
class SystemInfo {
public:
    static std::string getDeviceBrand();
    static std::string getSystemModel();
    static std::string getSystemVersion();
    static std::string getPackageName();
    static std::string getAppVersion();
    static std::string getAppId();
    static std::string getDeviceId();
    static std::string getUserId();
    static std::string getSDCardBase();
    // Asks the host to write its own system report.
    static void logSystemInfo();
    static void logStack();

private:
    SystemInfo() = delete;
};
