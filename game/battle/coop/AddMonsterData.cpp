/*
 * Creates the record autoreleased, so a receiver that keeps it past the notification must retain
 * it; its numbers start at zero and Appear at false.
 */
#include "game/battle/coop/AddMonsterData.h"

#include "game/common/VZLeakUtils.h"

AddMonsterData* AddMonsterData::create()
{
    auto* data = new AddMonsterData();
    data->autorelease();
    return data;
}

AddMonsterData::AddMonsterData()
    : m_UniqueNumber(0), m_Life(0), m_RoleType(0), m_X(0), m_Y(0), m_Appear(false)
{
    VZLeakUtils::share()->addClass("AddMonsterData");
}

AddMonsterData::~AddMonsterData()
{
    VZLeakUtils::share()->removeClass("AddMonsterData");
}
