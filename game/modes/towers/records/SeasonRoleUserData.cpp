/*
 * Runs the endless hero store under the season mode, with the per-hero checkItem step emptied out.
 */
#include "game/modes/towers/records/SeasonRoleUserData.h"

#include "game/modes/towers/records/EndlessDefines.h"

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
