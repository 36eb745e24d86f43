/*
 * Owns a dictionary that starts empty and is released with the cache. The getter lends it without
 * retaining, so callers fill and read the same object.
 */
#include "game/data/battle/VZMissionCache.h"

#include "game/common/VZLeakUtils.h"

VZMissionCache::VZMissionCache()
{
    engine::assignRetained(m_monsters, engine::Dictionary::create());
    VZLeakUtils::share()->addClass("VZMissionCache");
}

VZMissionCache::~VZMissionCache()
{
    m_monsters->release();
    VZLeakUtils::share()->removeClass("VZMissionCache");
}

VZMissionCache* VZMissionCache::create()
{
    return engine::createWithInit<VZMissionCache>();
}

bool VZMissionCache::init()
{
    return true;
}
