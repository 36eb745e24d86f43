/*
 * Creates a plain effect sprite and reports its construction and destruction to the leak tracker
 * under one class name.
 */
#include "game/battle/VZSpriteEffect.h"

#include "game/common/VZLeakUtils.h"

VZSpriteEffect* VZSpriteEffect::create()
{
    return engine::createWithInit<VZSpriteEffect>();
}

VZSpriteEffect::VZSpriteEffect()
{
    VZLeakUtils::share()->addClass("VZSpriteEffect");
}

VZSpriteEffect::~VZSpriteEffect()
{
    VZLeakUtils::share()->removeClass("VZSpriteEffect");
}
