/*
 * Makes goods records with default values, owned by the autorelease pool until retained.
 */
#include "game/modes/arena/ArenaShopData.h"

ArenaShopData* ArenaShopData::create()
{
    auto* data = new ArenaShopData();
    data->autorelease();
    return data;
}
