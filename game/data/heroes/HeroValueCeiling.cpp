/*
 * Computes an upper bound for one attribute as the sum of two separate maxima, the best hero and
 * the best equipment of each page. Both are searched afresh in the tables on each call. The parts
 * are kept in long long so that the sum can be capped before it becomes an int.
 */
#include "game/data/heroes/HeroValueCeiling.h"

#include "engine/base/Dictionary.h"
#include "game/common/DataHooks.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZAttrGroupData.h"
#include "game/data/battle/VZAttrItemData.h"

#include <algorithm>
#include <climits>

namespace {

const int kTopStar = 6;
const int kEquipPages = 5;
const int kSlotsPerPage = 6;

// The hero's group value of the type at a level and star; 0 when the group has none.
long long groupValue(VZAttrGroupData* group, int type, int level, int stars)
{
    // The group is updated before its item is read, so one group object can serve all four corners
    // of a hero.
    group->updateWithLVAndStar(level, stars, 1.0f);
    const auto* item = static_cast<VZAttrItemData*>(group->getItems()->objectForKey(static_cast<intptr_t>(type)));
    return item ? item->value : 0;
}

// The value grows or falls evenly with level and star, so its most lies at a corner.
long long strongestHero(int type)
{
    const int topLevel = DataManager::shareDataManager()->getUserData()->getMaxLevel();
    // Starting from 0 means a negative value never becomes the best.
    long long best = 0;
    for (engine::Ref* object : *RoleInfoData::create()->getArrayItemsData()) {
        VZAttrGroupData* group = VZAttrGroupData::create();
        group->initWith(DataHooks::shared().monsterAttribute(static_cast<RoleInfoItemData*>(object)->getID()));
        for (int level : {1, topLevel}) {
            for (int stars : {0, kTopStar}) {
                best = std::max(best, groupValue(group, type, level, stars));
            }
        }
    }
    return best;
}

long long strongestEquipment(int type)
{
    engine::Dictionary* bases = DataCacheManager::shareManager()->getDicEquipBaseDataCache();
    long long pages = 0;
    // The page number is also the star its equipment must have. Without the cache the loop does
    // not run and equipment adds 0.
    for (int star = 1; bases && star <= kEquipPages; ++star) {
        long long best = 0;
        for (const auto& element : *bases) {
            const auto* base = static_cast<EquipBaseData*>(element.getObject());
            if (base->getStar() == star) {
                // Level 1 is tried as well as the top level, so a value that falls with the level
                // is still caught at its highest.
                best = std::max({best, static_cast<long long>(base->valueAt(type, 1)),
                                 static_cast<long long>(base->valueAt(type, base->getEquipMaxLv()))});
            }
        }
        // If the best piece of star 3 gives 40, page 3 adds 6 * 40 = 240; a star without equipment
        // adds 0.
        pages += best * kSlotsPerPage;
    }
    return pages;
}

} // namespace

int heroValueCeiling(int attributeType)
{
    // A sum above INT_MAX is returned as INT_MAX; casting it uncapped would not keep the value.
    return static_cast<int>(std::min<long long>(strongestHero(attributeType) + strongestEquipment(attributeType), INT_MAX));
}
