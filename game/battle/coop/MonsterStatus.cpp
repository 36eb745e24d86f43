/*
 * Creates the status message autoreleased; the receiver applies position and facing with every
 * status, so a position left unset puts the role at 0, 0.
 */
#include "game/battle/coop/MonsterStatus.h"

#include "game/common/VZLeakUtils.h"

MonsterStatus* MonsterStatus::create()
{
    auto* data = new MonsterStatus();
    data->autorelease();
    return data;
}

MonsterStatus::MonsterStatus()
    : m_UniqueNumber(0), m_Status(0), m_Loop(false), m_X(0), m_Y(0), m_Flipped(false), m_MoveOffsetX(0)
{
    VZLeakUtils::share()->addClass("MonsterStatus");
}

MonsterStatus::~MonsterStatus()
{
    VZLeakUtils::share()->removeClass("MonsterStatus");
}
