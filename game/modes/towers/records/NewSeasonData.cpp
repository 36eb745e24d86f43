/*
 * Fixes the mode to kSeasonMode and leaves the loading to NewEndlessData.
 */
#include "game/modes/towers/records/NewSeasonData.h"

#include "game/modes/towers/records/EndlessDefines.h"

NewSeasonData::NewSeasonData() : NewEndlessData(kSeasonMode)
{
}

bool NewSeasonData::init()
{
    return NewEndlessData::init();
}
