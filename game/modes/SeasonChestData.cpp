/*
 * Fixes the endless chest loading to the season mode's table.
 */
#include "game/modes/SeasonChestData.h"

#include "game/modes/EndlessDefines.h"

SeasonChestData::SeasonChestData() : EndlessChestData(kSeasonMode)
{
}

bool SeasonChestData::init()
{
    return EndlessChestData::init();
}
