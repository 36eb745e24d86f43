/*
 * Builds the shared hooks once; entries nobody fills keep their neutral defaults.
 */
#include "game/data/ModesHooks.h"

ModesHooks& ModesHooks::shared()
{
    static ModesHooks* hooks = new ModesHooks();
    return *hooks;
}
