/*
 * Turns a hero's level and experience into a bar percent, taking the highest key of the cached
 * experience table as the top level.
 */
#include "game/heroes/screens/HeroExperience.h"

#include "engine/base/Dictionary.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/ExpData.h"

#include <algorithm>

int experiencePercent(int level, int exp)
{
    engine::Dictionary* rows = DataCacheManager::shareManager()->getDicExpDataCache();
    intptr_t topLevel = 0;
    for (const auto& element : *rows) {
        topLevel = std::max(topLevel, element.getIntKey());
    }
    // An empty table leaves topLevel at 0 and must not count as full.
    if (topLevel > 0 && level >= topLevel) {
        return 100;
    }
    auto* row = static_cast<ExpData*>(rows->objectForKey(static_cast<intptr_t>(level)));
    if (!row || row->getExp() <= 0) {
        return 0;
    }
    // 150 of 400 gives 37.5, cut to 37.
    return static_cast<int>(static_cast<float>(exp) / static_cast<float>(row->getExp()) * 100);
}
