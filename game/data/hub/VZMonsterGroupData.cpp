/*
 * Reads one wave from the monster_group table and creates its monsters in the mission's cache.
 * initWith takes the ids and counts from the row and passes on to countMonsterNum, which creates,
 * preloads and caches a monster for each usable id and adds up the counts.
 */
#include "game/data/hub/VZMonsterGroupData.h"

#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/data/StaticTable.h"
#include "game/data/battle/VZMissionCache.h"
#include "game/data/hub/VZMonsterData.h"

namespace {

const int kColumns = 7;
// Stands for the hero of the current hero dungeon.
const char* const kHeroCopyMonster = "yingxiongfuben";

} // namespace

VZMonsterGroupData::VZMonsterGroupData()
    : m_PosX(0), m_ISAppear(false), m_OverMonster(0), m_Type(1), m_MonsterTotalNum(0)
{
    VZLeakUtils::share()->addClass("VZMonsterGroupData");
}

VZMonsterGroupData::~VZMonsterGroupData()
{
    VZLeakUtils::share()->removeClass("VZMonsterGroupData");
}

VZMonsterGroupData* VZMonsterGroupData::create()
{
    return engine::createWithInit<VZMonsterGroupData>();
}

bool VZMonsterGroupData::init()
{
    return true;
}

void VZMonsterGroupData::initWith(const std::string& groupId, VZMissionCache* missionCache)
{
    m_ID = groupId;
    StaticTable rows("select * from monster_group where id = " + DBUtil::quoteText(groupId));
    rows.firstRow(kColumns, [this](char** cells, int& cursor) {
        m_Type = StaticTable::integer(cells, cursor + 2);
        m_PosX = StaticTable::decimal(cells, cursor + 3);
        m_MonsterID = getArrayString(StaticTable::text(cells, cursor + 4));
        m_MonsterNum = getArrayInteger(StaticTable::text(cells, cursor + 5));
        m_OverMonster = StaticTable::integer(cells, cursor + 6);
    });
    // Runs after the row is read, as it walks the id and count lists.
    countMonsterNum(missionCache);
}

void VZMonsterGroupData::countMonsterNum(VZMissionCache* missionCache)
{
    for (const std::string& entry : m_MonsterID) {
        if (entry.empty() || entry == "0") {
            continue;
        }
        // The dungeon hero's id replaces the marker, so the cache key is the real role and not the
        // marker text.
        const std::string monsterId =
            entry == kHeroCopyMonster ? DataManager::shareDataManager()->getHeroCopyRoleId() : entry;
        if (monsterId.empty()) {
            // A hero dungeon's wave outside a dungeon (a hero trial plays the dungeon's mission).
            Log::sharedLog()->logInfo(3, "VZMonsterGroupData::countMonsterNum(%s) - no dungeon hero", m_ID.c_str());
            continue;
        }
        VZMonsterData* monster = VZMonsterData::create();
        monster->initWith(monsterId);
        monster->preLoadResData();
        // The id list keeps repeats, while the cache has one monster per id, the last one created.
        m_szMonsterData.push_back(monsterId);
        missionCache->getDicMonsterDataCache()->setObject(monster, monsterId);
    }
    // Every count is added, also for entries skipped above: counts 3 and 2 give 5. The total is
    // not reset here, so each call adds to it.
    for (int count : m_MonsterNum) {
        m_MonsterTotalNum += count;
    }
}
