/*
 * Passes kSeasonMode to EndlessChestData and leaves the loading to it.
 */
#include "game/modes/towers/records/SeasonChestData.h"

#include "game/modes/towers/records/EndlessDefines.h"

SeasonChestData::SeasonChestData() : EndlessChestData(kSeasonMode)
{
}

bool SeasonChestData::init()
{
    return EndlessChestData::init();
}
