/*
 * Passes the season mode to the endless floor data, changing nothing else.
 */
#include "game/modes/SeasonFloorUserData.h"

#include "game/modes/EndlessDefines.h"

SeasonFloorUserData::SeasonFloorUserData() : EndlessFloorUserData(kSeasonMode)
{
}

bool SeasonFloorUserData::init()
{
    return EndlessFloorUserData::init();
}
