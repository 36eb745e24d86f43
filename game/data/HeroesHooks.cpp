/*
 * Creates the shared hooks on first use, with their do-nothing defaults in place.
 */
#include "game/data/HeroesHooks.h"

HeroesHooks& HeroesHooks::shared()
{
    static HeroesHooks* hooks = new HeroesHooks();
    return *hooks;
}
