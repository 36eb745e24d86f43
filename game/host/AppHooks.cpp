/*
 * Creates the shared hook table on first use and never deletes it, so it stays usable during
 * static destruction.
 */
#include "game/host/AppHooks.h"

AppHooks& AppHooks::shared()
{
    static AppHooks* hooks = new AppHooks();
    return *hooks;
}
