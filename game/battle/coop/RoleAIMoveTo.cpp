/*
 * Creates the walk message autoreleased with number 0, which matches no mirrored role, so the
 * message moves nothing until it is filled.
 */
#include "game/battle/coop/RoleAIMoveTo.h"

#include "game/common/VZLeakUtils.h"

RoleAIMoveTo* RoleAIMoveTo::create()
{
    auto* data = new RoleAIMoveTo();
    data->autorelease();
    return data;
}

RoleAIMoveTo::RoleAIMoveTo()
    : m_UniqueNumber(0), m_X(0), m_Duration(0)
{
    VZLeakUtils::share()->addClass("RoleAIMoveTo");
}

RoleAIMoveTo::~RoleAIMoveTo()
{
    VZLeakUtils::share()->removeClass("RoleAIMoveTo");
}
