/*
 * Creates the shop hooks once, on first use, and keeps them for the whole run.
 */
#include "game/data/ShopHooks.h"

ShopHooks& ShopHooks::shared()
{
    static ShopHooks* hooks = new ShopHooks();
    return *hooks;
}
