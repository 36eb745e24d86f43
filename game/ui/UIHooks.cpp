/*
 * Creates the shared hook table on first use and never deletes it.
 */
#include "game/ui/UIHooks.h"

UIHooks& UIHooks::shared()
{
    static UIHooks* hooks = new UIHooks();
    return *hooks;
}
