/*
 * The base unloadData has an empty body, so calling it releases nothing.
 */
#include "game/data/VZBaseData.h"

void VZBaseData::unloadData()
{
}
