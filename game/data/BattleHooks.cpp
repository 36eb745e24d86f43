/*
 * Creates the hook table on the first call and hands out that same, never deleted instance
 * afterwards.
 */
#include "game/data/BattleHooks.h"

BattleHooks& BattleHooks::shared()
{
    static BattleHooks* hooks = new BattleHooks();
    return *hooks;
}
