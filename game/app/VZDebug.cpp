/*
 * Takes debug text by topic and discards it, except for timing text, which LogTime prints to the
 * console behind a fixed marker.
 */
#include "game/app/VZDebug.h"

#include "game/app/Log.h"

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
    Log::console("=====Time=====%s", text.c_str());
}
