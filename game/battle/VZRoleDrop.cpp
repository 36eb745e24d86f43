#include "game/battle/VZRoleDrop.h"

#include "game/common/VZLeakUtils.h"

VZRoleDrop::VZRoleDrop()
{
    VZLeakUtils::share()->addClass("VZRoleDrop");
}

VZRoleDrop::~VZRoleDrop()
{
    VZLeakUtils::share()->removeClass("VZRoleDrop");
}

void VZRoleDrop::dropItem(ItemData*) {}
