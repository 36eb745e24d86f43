/*
 * Creates the message autoreleased with effect 0, which the receiver treats as a failed battle,
 * since only 1 counts as a win.
 */
#include "game/battle/coop/GameEffect.h"

#include "game/common/VZLeakUtils.h"

GameEffect* GameEffect::create()
{
    auto* data = new GameEffect();
    data->autorelease();
    return data;
}

GameEffect::GameEffect()
    : m_Effect(0)
{
    VZLeakUtils::share()->addClass("GameEffect");
}

GameEffect::~GameEffect()
{
    VZLeakUtils::share()->removeClass("GameEffect");
}
