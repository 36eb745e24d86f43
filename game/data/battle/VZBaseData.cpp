/*
 * The default unload does nothing; a record that holds shared entries overrides it.
 */
#include "game/data/battle/VZBaseData.h"

void VZBaseData::unloadData()
{
}
