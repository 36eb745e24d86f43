/*
 * Passes kSeasonMode to EndlessFloorUserData and leaves the loading to it.
 */
#include "game/modes/towers/records/SeasonFloorUserData.h"

#include "game/modes/towers/records/EndlessDefines.h"

SeasonFloorUserData::SeasonFloorUserData() : EndlessFloorUserData(kSeasonMode)
{
}

bool SeasonFloorUserData::init()
{
    return EndlessFloorUserData::init();
}
