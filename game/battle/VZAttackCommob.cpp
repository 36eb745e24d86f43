/*
 * Reports the creation and destruction of a buffered command to the leak tracker, using the same
 * class name for both.
 */
#include "game/battle/VZAttackCommob.h"

#include "game/common/VZLeakUtils.h"

VZAttackCommob* VZAttackCommob::create()
{
    return engine::createWithInit<VZAttackCommob>();
}

VZAttackCommob::VZAttackCommob()
{
    VZLeakUtils::share()->addClass("VZAttackCommob");
}

VZAttackCommob::~VZAttackCommob()
{
    VZLeakUtils::share()->removeClass("VZAttackCommob");
}

bool VZAttackCommob::init()
{
    return true;
}
