/*
 * Creates a hero row at level 1 with no stars, and pairs leak-tracker registration with removal on
 * destruction.
 */
#include "game/data/RoleData.h"

#include "game/app/VZLeakUtils.h"

RoleData::RoleData() : m_LV(1), m_Star(0)
{
    VZLeakUtils::share()->addClass("RoleData");
}

RoleData::~RoleData()
{
    VZLeakUtils::share()->removeClass("RoleData");
}

RoleData* RoleData::create()
{
    return engine::createWithInit<RoleData>();
}

bool RoleData::init()
{
    return true;
}
