/*
 * Builds the shared hooks on first use and never frees them.
 */
#include "game/common/DataHooks.h"

DataHooks& DataHooks::shared()
{
    static DataHooks* hooks = new DataHooks();
    return *hooks;
}
