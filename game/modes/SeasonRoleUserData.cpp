/*
 * Passes the season mode to the endless role data and makes checkItem do nothing.
 */
#include "game/modes/SeasonRoleUserData.h"

#include "game/modes/EndlessDefines.h"

SeasonRoleUserData::SeasonRoleUserData() : EndlessRoleUserData(kSeasonMode)
{
}

bool SeasonRoleUserData::init()
{
    return EndlessRoleUserData::init();
}

void SeasonRoleUserData::checkItem(EndlessHeroLocalData&)
{
}
