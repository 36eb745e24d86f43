/*
 * Creates the position message autoreleased with all values at 0; the receiver takes over speeds
 * and offset whole, so fields left unset would stop the role.
 */
#include "game/battle/coop/MonsterPosData.h"

#include "game/common/VZLeakUtils.h"

MonsterPosData* MonsterPosData::create()
{
    auto* data = new MonsterPosData();
    data->autorelease();
    return data;
}

MonsterPosData::MonsterPosData()
    : m_UniqueNumber(0), m_X(0), m_Y(0), m_SpeedX(0), m_SpeedY(0), m_MoveOffsetX(0)
{
    VZLeakUtils::share()->addClass("MonsterPosData");
}

MonsterPosData::~MonsterPosData()
{
    VZLeakUtils::share()->removeClass("MonsterPosData");
}
