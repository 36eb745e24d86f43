#include "game/data/UIHooks.h"

UIHooks& UIHooks::shared()
{
    // Allocated once on first use and never deleted, so hooks stay callable during shutdown.
    static UIHooks* hooks = new UIHooks();
    return *hooks;
}
