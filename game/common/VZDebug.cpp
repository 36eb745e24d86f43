/*
 * Sends the time trace to the engine console under a fixed label, while the five other trace calls
 * discard their text.
 */
#include "game/common/VZDebug.h"

#include "engine/platform/ConsoleLog.h"

void VZDebug::LogBattle(const std::string&)
{
}

void VZDebug::LogDB(const std::string&)
{
}

void VZDebug::LogUI(const std::string&)
{
}

void VZDebug::LogLoadRes(const std::string&)
{
}

void VZDebug::LogLeak(const std::string&)
{
}

void VZDebug::LogTime(const std::string& text)
{
    engine::consoleLog("=====Time=====%s", text.c_str());
}
