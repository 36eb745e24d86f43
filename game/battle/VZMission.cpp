#include "game/battle/VZMission.h"

#include "game/battle/VZMap.h"
#include "game/battle/VZMissionManager.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/VZMapData.h"
#include "game/data/VZMissionData.h"
#include "game/ui/UIManager.h"

namespace {

VZMission* s_current = nullptr;
const int kBattleHud = 0;

} // namespace

VZMission* VZMission::create()
{
    return engine::createWithInit<VZMission>();
}

VZMission* VZMission::currentMission()
{
    return s_current;
}

VZMission::VZMission()
{
    VZLeakUtils::share()->addClass("VZMission");
}

VZMission::~VZMission()
{
    if (s_current == this) {
        s_current = nullptr;
    }
    if (m_manager) {
        m_manager->release();
    }
    VZLeakUtils::share()->removeClass("VZMission");
}

bool VZMission::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    s_current = this;
    return true;
}

void VZMission::initWithID(const std::string& missionId, int)
{
    m_missionId = missionId;
    ++m_loadCount;
    if (!m_manager) {
        m_manager = new VZMissionManager();
    }
    VZMissionData* mission = VZMissionData::create();
    mission->initWith(missionId);
    m_manager->setMissionData(mission);
    VZMapData* map = VZMapData::create();
    map->initWithMapID(mission->getMap());
    m_mapBatch = map->getRes();
}

void VZMission::startMission()
{
    if (m_manager && m_manager->getMissionData() && !m_manager->getMap()) {
        VZMap* map = VZMap::create();
        addChild(map);
        m_manager->setMap(map);
        map->initWith(m_manager->getMissionData()->getMap());
    }
    m_started = true;
    UIManager::shareManager()->showUIById(kBattleHud, nullptr);
}

void VZMission::startBleutoothMission()
{
    startMission();
}

void VZMission::tick(float dt)
{
    if (m_started && !m_stopGame && m_manager) {
        m_manager->step(dt);
    }
}

void VZMission::reLife()
{
}
