#include "game/app/VZDebug.h"

#include <cstdio>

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
    // Temporary: the engine's console log replaces stdout once it exists.
    std::printf("=====Time=====%s\n", text.c_str());
}
