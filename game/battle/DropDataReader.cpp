/*
 * Each piece that getArrayString yields becomes a freshly created record, so a repeated id gives a
 * separate record each time.
 */
#include "game/battle/DropDataReader.h"

#include "game/common/StringUtils.h"
#include "game/data/VZDropData.h"

engine::Array* readDropData(const std::string& ids, bool heroCopy)
{
    engine::Array* drops = engine::Array::create();
    for (const std::string& id : getArrayString(ids)) {
        VZDropData* drop = VZDropData::create();
        drop->initWithID(id, heroCopy);
        drops->addObject(drop);
    }
    return drops;
}
