/*
 * Runs the endless data code with the season mode fixed.
 */
#include "game/modes/NewSeasonData.h"

#include "game/modes/EndlessDefines.h"

NewSeasonData::NewSeasonData() : NewEndlessData(kSeasonMode)
{
}

bool NewSeasonData::init()
{
    return NewEndlessData::init();
}
