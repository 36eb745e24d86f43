#include "game/battle/VZMap.h"

#include "game/common/VZLeakUtils.h"

VZMap::VZMap()
{
    VZLeakUtils::share()->addClass("VZMap");
}

VZMap::~VZMap()
{
    VZLeakUtils::share()->removeClass("VZMap");
}

void VZMap::runShakeAction(int level, float, float)
{
    ++m_shakeCount;
    m_lastShakeLevel = level;
}
