/*
 * Creates a blank mission mode record, with id and type 0; init() reads no table, so the values
 * have to be set from outside.
 */
#include "game/data/missions/VZMissionModeData.h"

#include "game/common/VZLeakUtils.h"

VZMissionModeData::VZMissionModeData() : m_ID(0), m_Type(0)
{
    VZLeakUtils::share()->addClass("VZMissionModeData");
}

VZMissionModeData::~VZMissionModeData()
{
    VZLeakUtils::share()->removeClass("VZMissionModeData");
}

VZMissionModeData* VZMissionModeData::create()
{
    return engine::createWithInit<VZMissionModeData>();
}

bool VZMissionModeData::init()
{
    return true;
}
