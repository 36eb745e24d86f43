/*
 * Creates one hook table on first use and keeps it until the process ends.
 */
#include "game/host/HeroesHooks.h"

HeroesHooks& HeroesHooks::shared()
{
    static HeroesHooks* hooks = new HeroesHooks();
    return *hooks;
}
