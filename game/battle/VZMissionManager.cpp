#include "game/battle/VZMissionManager.h"

#include "game/battle/VZMap.h"
#include "game/common/VZLeakUtils.h"

VZMissionManager::VZMissionManager() : m_map(new VZMap())
{
    VZLeakUtils::share()->addClass("VZMissionManager");
}

VZMissionManager::~VZMissionManager()
{
    m_map->release();
    VZLeakUtils::share()->removeClass("VZMissionManager");
}

void VZMissionManager::step()
{
    ++m_stepCount;
}

void VZMissionManager::exitMission()
{
    m_exited = true;
}

void VZMissionManager::runWorldFpsChange(float fps, float)
{
    m_roleFps = fps;
}
