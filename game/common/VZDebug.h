#pragma once

#include <string>

// Labelled trace functions; only LogTime prints, straight to the console.
class VZDebug {
public:
    static void LogBattle(const std::string& text);
    static void LogDB(const std::string& text);
    static void LogUI(const std::string& text);
    static void LogLoadRes(const std::string& text);
    static void LogLeak(const std::string& text);
    static void LogTime(const std::string& text);

private:
    VZDebug() = delete;
};
