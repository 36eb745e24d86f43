/*
 * Overwrites a fixed set of stored badge states with 2, whatever they held before; id 4, for
 * example, is saved under "redPoint_4".
 */
#include "game/data/RedPointManager.h"

#include "engine/storage/UserDefault.h"

#include <string>

RedPointManager* RedPointManager::shareManager()
{
    static RedPointManager* manager = new RedPointManager();
    return manager;
}

void RedPointManager::clearRedPointForNewVersion()
{
    for (int id : {4, 11, 12, 13, 14, 24, 27}) {
        const std::string key = "redPoint_" + std::to_string(id);
        engine::UserDefault::getInstance()->setIntegerForKey(key.c_str(), 2);
    }
}
