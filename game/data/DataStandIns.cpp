/*
 * Creates the shared set of replaceable functions on first use and never deletes it.
 */
#include "game/data/DataStandIns.h"

DataStandIns& DataStandIns::shared()
{
    static DataStandIns* standIns = new DataStandIns();
    return *standIns;
}
