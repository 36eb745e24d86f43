/*
 * Creates the loot message autoreleased, so whoever keeps it must retain it; both texts start
 * empty.
 */
#include "game/battle/coop/GameDrop.h"

#include "game/common/VZLeakUtils.h"

GameDrop* GameDrop::create()
{
    auto* data = new GameDrop();
    data->autorelease();
    return data;
}

GameDrop::GameDrop()
{
    VZLeakUtils::share()->addClass("GameDrop");
}

GameDrop::~GameDrop()
{
    VZLeakUtils::share()->removeClass("GameDrop");
}
