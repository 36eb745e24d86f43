/*
 * Builds one autoreleased reward entry; a caller that keeps it must retain it.
 */
#include "game/modes/arena/ArenaReceiveData.h"

ArenaReceiveData* ArenaReceiveData::create(int type, const std::string& id, int count)
{
    auto* data = new ArenaReceiveData();
    data->type = type;
    data->id = id;
    data->count = count;
    data->autorelease();
    return data;
}
