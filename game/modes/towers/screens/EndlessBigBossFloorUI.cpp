/*
 * Reuses the shared floor screen and changes only its layout file and the names it passes on or
 * logs.
 */
#include "game/modes/towers/screens/EndlessBigBossFloorUI.h"

#include "game/common/Log.h"

EndlessBigBossFloorUI* EndlessBigBossFloorUI::create(int mode)
{
    return createFor<EndlessBigBossFloorUI>(mode);
}

EndlessBigBossFloorUI::EndlessBigBossFloorUI()
    : EndlessFloorUI("EndlessBigBossFloorUI")
{
}

bool EndlessBigBossFloorUI::init()
{
    Log::sharedLog()->logInfo(3, "EndlessBigBossFloorUI::init(%d)", getMode());
    return EndlessFloorUI::init();
}

std::string EndlessBigBossFloorUI::getJsonName(int) const
{
    // The argument is ignored, so every value gets this one layout.
    return "season_boss_floor.json";
}
