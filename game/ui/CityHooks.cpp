/*
 * Creates the shared hooks on first use and never deletes them.
 */
#include "game/ui/CityHooks.h"

CityHooks& CityHooks::shared()
{
    static CityHooks* hooks = new CityHooks();
    return *hooks;
}
