/*
 * Holds the one process-wide set of host hooks, built on first use.
 */
#include "game/common/HostHooks.h"

HostHooks& HostHooks::shared()
{
    // Never deleted, so the hooks stay callable while other static objects are destroyed.
    static HostHooks* hooks = new HostHooks();
    return *hooks;
}
