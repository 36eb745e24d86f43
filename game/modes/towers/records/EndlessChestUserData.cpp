/*
 * Keeps the number of chests per type in a save table and holds no copy in memory, so every
 * question and change goes to the table. Adding and taking first read the stored count and then
 * write the new one, while selling writes zeros in one transaction. The total and the check for
 * new chests both build on getAllChest, so a failed query looks to them like an empty bag. The
 * table has to be created through init before the other calls can work.
 */
#include "game/modes/towers/records/EndlessChestUserData.h"

#include "engine/core/NotificationCenter.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/SeasonChestUserData.h"
#include "game/modes/towers/records/TowerInstance.h"

#include <cstdlib>

// The mode must be one that getEndlessTable knows, because its result is dereferenced here. The
// column order given here is the one the readers rely on: index 0 is the type, index 1 the count.
EndlessChestUserData::EndlessChestUserData(int mode)
    : m_mode(mode), m_table(getEndlessTable(mode)->chestTable, {"type", "count"})
{
    VZLeakUtils::share()->addClass("EndlessChestUserData");
}

EndlessChestUserData::~EndlessChestUserData()
{
    VZLeakUtils::share()->removeClass("EndlessChestUserData");
}

bool EndlessChestUserData::init()
{
    return m_table.create();
}

int EndlessChestUserData::getMaxCount()
{
    return -1;
}

void EndlessChestUserData::dump()
{
    for (const EndlessChestLocalData& chest : getAllChest(false)) {
        Log::sharedLog()->logInfo(3, "%s type:%d count:%d", m_table.getName().c_str(), chest.type, chest.count);
    }
}

void EndlessChestUserData::checkDropChest(const std::string&)
{
}

// A failed query leaves the count argument as it was. A type without a row gets one here, so
// addChest and subChest have a row to update by the time they call writeCount.
bool EndlessChestUserData::readCount(int type, int& count)
{
    const std::string key = std::to_string(type);
    EndlessSaveTable::Rows rows;
    if (!m_table.selectKey(key, rows)) {
        Log::sharedLog()->logInfo(3, "EndlessChestUserData::getChest(%d) - %s count query failed.", type,
                                  m_table.getName().c_str());
        return false;
    }
    if (!rows.empty() && rows.front().size() >= 2) {
        count = std::atoi(rows.front()[1].c_str());
        return true;
    }
    count = 0;
    return m_table.insert({key, "0"});
}

EndlessChestLocalData EndlessChestUserData::getChest(int type)
{
    EndlessChestLocalData chest{type, 0};
    readCount(type, chest.count);
    return chest;
}

bool EndlessChestUserData::writeCount(int type, int count, bool notify)
{
    if (!m_table.setColumn(std::to_string(type), "count", std::to_string(count))) {
        Log::sharedLog()->logInfo(3, "EndlessChestUserData::writeCount(%d,%d) - %s update failed.", type, count,
                                  m_table.getName().c_str());
        return false;
    }
    // Posted only after the update held, so listeners that read the bag again find the new count.
    if (notify) {
        engine::NotificationCenter::getInstance()->postNotification("EVENT_SEASON_CHEST_CHANGE", nullptr);
    }
    return true;
}

bool EndlessChestUserData::addChest(const EndlessChestLocalData& chest, bool notify)
{
    int count = 0;
    // The chain stops at a failed read, so an unknown count is never overwritten as if it were 0.
    // With 4 stored, adding 3 writes 7.
    return readCount(chest.type, count) && writeCount(chest.type, count + chest.count, notify);
}

bool EndlessChestUserData::subChest(const EndlessChestLocalData& chest, bool notify)
{
    int count = 0;
    // With 5 stored, taking 5 writes 0, while taking 6 answers false before anything is written.
    return readCount(chest.type, count) && count >= chest.count && writeCount(chest.type, count - chest.count, notify);
}

// Writes with notify off, so no change event is posted; the first failed write ends the loop and
// makes the whole transaction answer false.
bool EndlessChestUserData::sellChests(const std::vector<EndlessChestLocalData>& chests)
{
    return m_table.transaction([this, &chests] {
        for (const EndlessChestLocalData& chest : chests) {
            if (!writeCount(chest.type, 0, false)) {
                return false;
            }
        }
        return true;
    });
}

std::vector<EndlessChestLocalData> EndlessChestUserData::getAllChest(bool descending)
{
    std::vector<EndlessChestLocalData> chests;
    EndlessSaveTable::Rows rows;
    // The cast sorts by number; compared as text, type 10 would come before type 2.
    if (!m_table.selectAll(rows, std::string("CAST(type AS INTEGER)") + (descending ? " DESC" : " ASC"))) {
        Log::sharedLog()->logInfo(3, "EndlessChestUserData::getAllChest() - %s query failed.", m_table.getName().c_str());
        return chests;
    }
    for (const std::vector<std::string>& row : rows) {
        if (row.size() >= 2) {
            chests.push_back({std::atoi(row[0].c_str()), std::atoi(row[1].c_str())});
        }
    }
    return chests;
}

int EndlessChestUserData::getAllChestCount()
{
    int total = 0;
    for (const EndlessChestLocalData& chest : getAllChest(false)) {
        total += chest.count;
    }
    return total;
}

bool EndlessChestUserData::hasNewChest()
{
    // Rows that stay in the table at 0 add nothing to the total, so a bag whose chests were all
    // used or sold has nothing new.
    return getAllChestCount() > 0;
}

EndlessChestUserData* getEndlessChestUserData(int mode)
{
    return getTowerInstance<EndlessChestUserData, SeasonChestUserData>(mode);
}
