/*
 * Works out, before a battle, how many of each monster a mission places and the most of each item
 * they can drop. The constructor walks the groups of every trigger and then the obstacle group,
 * passing each to place(), which counts the roles and hands them to addDrops() for the item
 * limits. Nothing changes after construction, so the lookups just read the totals and answer 0 for
 * an unknown key.
 */
#include "game/data/missions/MissionRoster.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/VZDropData.h"
#include "game/data/battle/VZDropItemData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/hub/VZMonsterGroupData.h"
#include "game/data/hub/VZTriggerData.h"

#include <algorithm>
#include <vector>

namespace {

const int kCoins = 1;
// Experience and tower score only float up as numbers; they never lie on the map as a drop.
const int kExp = 3;
const int kScore = 5451;

// Takes the enemy type from the cached monster record, or on a miss from a record built for this
// one question.
int enemyTypeOf(const std::string& monsterId)
{
    engine::Dictionary* cache = DataCacheManager::shareManager()->getDicMonsterDataCache();
    auto* record = cache ? dynamic_cast<VZMonsterData*>(cache->objectForKey(monsterId)) : nullptr;
    if (!record) {
        record = VZMonsterData::create();
        record->initWith(monsterId);
    }
    return record->getEnemyType();
}

} // namespace

MissionRoster::MissionRoster(const VZMissionData* mission)
{
    if (!mission) {
        return;
    }
    if (engine::Dictionary* triggers = mission->getDicTriggers()) {
        for (const auto& element : *triggers) {
            engine::Array* groups = static_cast<VZTriggerData*>(element.getObject())->getArrayMonsterGroup();
            // A missing array is replaced by an empty one so that the loop simply does nothing;
            // addDrops does the same for missing rows.
            for (engine::Ref* group : groups ? *groups : *engine::Array::create()) {
                place(mission, static_cast<VZMonsterGroupData*>(group));
            }
        }
    }
    if (const VZMonsterGroupData* obstacles = mission->getObstacle()) {
        place(mission, obstacles);
    }
}

int MissionRoster::placed(const std::string& monsterId) const
{
    const auto found = m_placed.find(monsterId);
    return found == m_placed.end() ? 0 : found->second;
}

long long MissionRoster::dropLimit(int itemId) const
{
    const auto found = m_dropLimits.find(itemId);
    return found == m_dropLimits.end() ? 0 : found->second;
}

// As the battle spawns a group: each kept monster id with the count at the same position.
void MissionRoster::place(const VZMissionData* mission, const VZMonsterGroupData* group)
{
    const std::vector<std::string> ids = group->getszMonsterData();
    const std::vector<int> counts = group->getMonsterNum();
    // The shorter list sets the end, so an id without a count is left out. A negative count adds
    // 0.
    for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
        const int count = std::max(counts[i], 0);
        m_placed[ids[i]] += count;
        m_total += count;
        addDrops(mission, ids[i], count);
    }
}

void MissionRoster::addDrops(const VZMissionData* mission, const std::string& monsterId, int count)
{
    engine::Array* rows = mission->getDropDataOfEnemy(enemyTypeOf(monsterId));
    for (engine::Ref* object : rows ? *rows : *engine::Array::create()) {
        const auto* row = static_cast<VZDropData*>(object);
        if (row->getItemType() == 0) {
            // Widened before multiplying so that large counts don't overflow an int. With 3 roles
            // and 40 coins at the top roll, the coin limit grows by 120.
            m_dropLimits[kCoins] += static_cast<long long>(count) * std::max(row->coinsOfRoll(VZDropData::kTopCoinRoll), 0);
        }
        for (engine::Ref* item : *row->getArrayDropItems()) {
            const int itemId = static_cast<VZDropItemData*>(item)->getItemID();
            if (itemId != 0 && itemId != kExp && itemId != kScore) {
                // Limits add up over rows: an item found in two rows of a monster placed 3 times
                // gets a limit of 6.
                m_dropLimits[itemId] += count;
            }
        }
    }
}
