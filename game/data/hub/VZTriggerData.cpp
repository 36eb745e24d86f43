/*
 * Builds one wave trigger's monster groups from their ids. create() gives a trigger with an empty
 * array, so the ids in MonsterGroups must be set before initMonsterGroupData runs, and a second
 * run would append the groups again.
 */
#include "game/data/hub/VZTriggerData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/hub/VZMonsterGroupData.h"

VZTriggerData::VZTriggerData()
    : m_ID(0), m_PosX(0), m_ISAppear(false), m_ArrayMonsterGroup(nullptr), m_ownedGroups(nullptr)
{
    engine::assignRetained(m_ownedGroups, engine::Array::create());
    // Both pointers name one array; the destructor releases it through m_ownedGroups alone.
    m_ArrayMonsterGroup = m_ownedGroups;
    VZLeakUtils::share()->addClass("VZTriggerData");
}

VZTriggerData::~VZTriggerData()
{
    m_ownedGroups->release();
    VZLeakUtils::share()->removeClass("VZTriggerData");
}

VZTriggerData* VZTriggerData::create()
{
    return engine::createWithInit<VZTriggerData>();
}

bool VZTriggerData::init()
{
    return true;
}

void VZTriggerData::initMonsterGroupData(VZMissionCache* missionCache)
{
    for (const std::string& groupId : m_MonsterGroups) {
        // The id "0" stands for no group.
        if (groupId == "0") {
            continue;
        }
        VZMonsterGroupData* group = VZMonsterGroupData::create();
        group->initWith(groupId, missionCache);
        if (!group->getszMonsterData().empty()) {
            m_ArrayMonsterGroup->addObject(group);
        }
    }
}
