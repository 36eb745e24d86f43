/*
 * Creates the hook table on the first call and never deletes it, so references to it stay valid.
 */
#include "game/data/CityHooks.h"

CityHooks& CityHooks::shared()
{
    static CityHooks* hooks = new CityHooks();
    return *hooks;
}
