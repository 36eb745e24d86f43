#pragma once

#include <functional>
#include <string>

// The JNI calls into the host activity "com/hollimar/Quovarent/Quovarent". Static-only.
// A method the host lacks is skipped with the console line "jni:此函数不存在" (a few stay quiet)
// and gives its default: false, true for the availability questions, 0 or "".
class InterfaceManager_Android {
public:
    static const char* const kHostClass;

    static void putLBoard(const std::string& boardId, int value);
    static void startLogin(bool flag);
    static void gotoShare(const std::string& title, const std::string& text, const std::string& link,
                          const std::string& picture, int kind);
    static void queryForLBoard(const std::string& boardId, int boardType, int classd, int timeIndex);
    // False when the host has no purchase method.
    // Hands the purchase to the host when it has the method and `noted` (the purchase kept as
    // waiting) holds; false otherwise.
    static bool gotoPay(const std::string& productId, const std::string& payload, int price,
                        const std::function<bool()>& noted);
    static void pushEvent(const std::string& name, const std::string& value);
    static void logEvent(const std::string& name, const std::string& value);
    static void qureyEvent(const std::string& name);
    static bool isNetConnect();
    static void startAppConnect(int mode);
    static bool isFbAdEnabled();
    static bool isAppConnected();
    static bool isConnectHost();
    static bool isSkuOnline();
    static bool gameExit();
    static bool canShowFreeReward();
    static void queryTime(const std::string& key, int action, bool show);
    static void isBetweenTimes(const std::string& from, const std::string& to, int action, bool show);
    // The host's answer as its "GB2312" bytes.
    static std::string getOnlineConfig(const std::string& key, const std::string& def);
    static long long getStringTime(const std::string& text);

    // A no-argument void method; quiet ones write no console line when missing.
    static void callVoid(const char* method, bool quiet = false);
    // A void method of one text.
    // False when the host lacks the method.
    static bool callText(const char* method, const std::string& text);

    InterfaceManager_Android() = delete;
};
