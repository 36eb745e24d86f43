/*
 * One hook set, built on first use and never deleted.
 */
#include "game/battle/BattleScreensHooks.h"

BattleScreensHooks& BattleScreensHooks::shared()
{
    static BattleScreensHooks* hooks = new BattleScreensHooks();
    return *hooks;
}
