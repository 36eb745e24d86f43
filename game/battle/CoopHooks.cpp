/*
 * One shared hook set, created on first use, never deleted.
 */
#include "game/battle/CoopHooks.h"

CoopHooks& CoopHooks::shared()
{
    static CoopHooks* hooks = new CoopHooks();
    return *hooks;
}
