/*
 * Creates the shared hooks on first use; each starts as an empty function.
 */
#include "game/data/SaveHooks.h"

SaveHooks& SaveHooks::shared()
{
    static SaveHooks* hooks = new SaveHooks();
    return *hooks;
}
