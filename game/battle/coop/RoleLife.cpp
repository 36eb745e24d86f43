/*
 * Creates the life message autoreleased with life 0 and no hurt; the receiver sets life outright,
 * so a sender must fill it.
 */
#include "game/battle/coop/RoleLife.h"

#include "game/common/VZLeakUtils.h"

RoleLife* RoleLife::create()
{
    auto* data = new RoleLife();
    data->autorelease();
    return data;
}

RoleLife::RoleLife()
    : m_UniqueNumber(0), m_ALValue(0), m_Life(0), m_HurtValue(0), m_Crit(false), m_Damage(false)
{
    VZLeakUtils::share()->addClass("RoleLife");
}

RoleLife::~RoleLife()
{
    VZLeakUtils::share()->removeClass("RoleLife");
}
