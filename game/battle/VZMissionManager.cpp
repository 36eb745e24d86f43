#include "game/battle/VZMissionManager.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/VZMissionData.h"

VZMissionManager::VZMissionManager()
{
    VZLeakUtils::share()->addClass("VZMissionManager");
}

VZMissionManager::~VZMissionManager()
{
    setMissionData(nullptr);
    VZLeakUtils::share()->removeClass("VZMissionManager");
}

void VZMissionManager::setMissionData(VZMissionData* mission)
{
    engine::assignRetained(m_missionData, mission);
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
