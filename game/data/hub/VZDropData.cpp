/*
 * Reads what a monster leaves from a drop table and rolls which items fall. The two init methods
 * for item groups read a row, then cut its "id;probability|id;probability" text into item records,
 * and randomItems later draws against these with ProbBase as the range. The tower variant reads
 * only a level and a score, so its record has no items to roll. Item records are appended, so a
 * record should be initialised once. Coins are worked out separately, from a roll the caller
 * supplies.
 */
#include "game/data/hub/VZDropData.h"

#include "engine/core/Clock.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/ModesHooks.h"
#include "game/data/StaticTable.h"
#include "game/data/tables/UpStarData.h"
#include "game/data/battle/VZDropItemData.h"

#include <cstdlib>

namespace {

const int kDropColumns = 7;
// One cell more than a drop group, for the copper number at the end.
const int kEndModeColumns = 8;
const int kTowerColumns = 3;
// Used twice: for the part of the role id that finds the star-up row, and for the length of the
// item id being replaced.
const size_t kSoulKeyLength = 4;

// The soul item of the hero whose copy is fought ("5465" when the hero has no star-up row).
std::string heroCopySoulId()
{
    const std::string key = DataManager::shareDataManager()->getHeroCopyRoleId().substr(0, kSoulKeyLength);
    const UpStarData* cost = DataCacheManager::shareManager()->getUpStarDataById(key);
    return cost ? cost->getSoulID() : std::string("5465");
}

} // namespace

VZDropData::VZDropData()
    : m_ItemType(0), m_ID("0"), m_Exp(1), m_CopperMax(10), m_CopperMin(1), m_DropType(1),
      m_ProbBase(10), m_TotalProb(10), m_ArrayDropItems(nullptr), m_MonsterLevel(0),
      m_CopperNum(0)
{
    // Created here so that parsing, rolling and the destructor can rely on an array being present.
    engine::assignRetained(m_ArrayDropItems, engine::Array::create());
    VZLeakUtils::share()->addClass("VZDropData");
}

VZDropData::~VZDropData()
{
    m_ArrayDropItems->release();
    VZLeakUtils::share()->removeClass("VZDropData");
}

VZDropData* VZDropData::create()
{
    return engine::createWithInit<VZDropData>();
}

bool VZDropData::init()
{
    return true;
}

bool VZDropData::readRow(const std::string& table, const std::string& groupId, bool endMode)
{
    StaticTable rows("select * from " + table + " where id = " + DBUtil::quoteText(groupId));
    return rows.firstRow(endMode ? kEndModeColumns : kDropColumns,
                         [this, endMode](char** cells, int& cursor) {
        // Cells 2 to 6 mean the same in both layouts; only end mode uses cell 1 for the level and
        // cell 7 for the copper number.
        if (endMode) {
            m_MonsterLevel = StaticTable::integer(cells, cursor + 1);
        }
        m_Exp = StaticTable::integer(cells, cursor + 2);
        const std::vector<int> copper = getArrayInteger(StaticTable::text(cells, cursor + 3));
        // Only the first number of the list counts, and it sets both limits; an empty list means
        // no copper.
        m_CopperMin = m_CopperMax = copper.empty() ? 0 : copper.front();
        m_DropType = StaticTable::integer(cells, cursor + 4);
        m_Items = StaticTable::text(cells, cursor + 5);
        m_ProbBase = StaticTable::integer(cells, cursor + 6);
        if (endMode) {
            m_CopperNum = StaticTable::integer(cells, cursor + 7);
        }
    });
}

void VZDropData::initWithID(const std::string& groupId, bool heroCopy)
{
    m_ID = groupId;
    readRow("drop_group", groupId, false);
    std::string items = m_Items;
    // Works on a copy, so Items keeps the table's text. With soul item 5465, "1234;30|1300;20"
    // becomes "5465;30|1300;20". The first id must be four characters long for this to fit; texts
    // shorter than that, such as "0", stay as they are.
    if (heroCopy && items.size() >= kSoulKeyLength) {
        items.replace(0, kSoulKeyLength, heroCopySoulId());
    }
    readItems(items);
}

void VZDropData::initWithEndModeID(const std::string& groupId)
{
    m_ID = groupId;
    readRow("Endless_group", groupId, true);
    readItems(m_Items);
}

bool VZDropData::initWithEndless(const std::string& name, int kind, int mode)
{
    m_ID = name + "_" + std::to_string(kind);
    const std::string table = ModesHooks::shared().towerGroupTable(mode);
    // A mode without a group table ends here, with the id already set and the other fields
    // unchanged.
    if (table.empty()) {
        return false;
    }
    StaticTable rows("select * from " + table + " where id = " + DBUtil::quoteText(m_ID));
    return rows.firstRow(kTowerColumns, [this](char** cells, int& cursor) {
        m_MonsterLevel = StaticTable::integer(cells, cursor + 1);
        m_Exp = StaticTable::integer(cells, cursor + 2);
    });
}

void VZDropData::readItems(std::string items)
{
    // Each pass removes one entry from the text, which is what ends the loop. The text "0" stands
    // for no items.
    while (!items.empty() && items != "0") {
        VZDropItemData* item = initItems(items);
        m_TotalProb += item->getProbability();
        m_ArrayDropItems->addObject(item);
    }
}

VZDropItemData* VZDropData::initItems(std::string& text)
{
    VZDropItemData* item = VZDropItemData::create();
    const size_t semicolon = text.find(';');
    item->setItemID(std::atoi(text.substr(0, semicolon).c_str()));
    // For "1001;30|1002;50" the semicolon is at 4 and the bar at 7, so id 1001 gets probability 30
    // and "1002;50" is left. In the last entry there is no bar: the probability runs to the end
    // and the text becomes empty.
    const size_t bar = text.find('|', semicolon == std::string::npos ? 0 : semicolon);
    if (semicolon != std::string::npos) {
        item->setProbability(std::atoi(text.substr(semicolon + 1, bar - semicolon - 1).c_str()));
    }
    text = bar == std::string::npos ? std::string() : text.substr(bar + 1);
    return item;
}

int VZDropData::coinsOfRoll(int roll) const
{
    const double copper = m_CopperMax;
    // With 10 coins, roll 0 gives 9.5, cut to 9, and roll 9 gives 10.4, cut to 10. Roll 5 gives
    // the exact amount.
    return static_cast<int>(copper + static_cast<double>(roll - 5) / 100 * copper);
}

int VZDropData::drawRoll()
{
    // The result lies between 0 and ProbBase - 1. ProbBase must be above 0, which randomItems
    // checks before calling.
    const int roll = static_cast<int>(lrand48() % m_ProbBase);
    srand48(static_cast<long>(engine::Clock::nowMilliseconds() / 1000) + roll);
    return roll;
}

std::vector<int> VZDropData::randomItems()
{
    std::vector<int> dropped;
    if (m_ArrayDropItems->empty() || m_ProbBase <= 0) {
        return dropped;
    }
    // Type 1 drops at most one item: the probabilities are laid end to end and one roll picks the
    // section. With 30 and 50 on a base of 100, rolls 0 to 29 pick the first, 30 to 79 the second,
    // and 80 to 99 nothing.
    if (m_DropType == 1) {
        const int roll = drawRoll();
        int sum = 0;
        for (engine::Ref* object : *m_ArrayDropItems) {
            const VZDropItemData* item = static_cast<VZDropItemData*>(object);
            sum += item->getProbability();
            if (sum > roll) {
                // An item with id 0 takes up its share of the range but drops nothing.
                if (item->getItemID() != 0) {
                    dropped.push_back(item->getItemID());
                }
                break;
            }
        }
    } else if (m_DropType == 2) {
        // Type 2 rolls anew for each item, so none, some or all may fall. Probability 30 on a base
        // of 100 succeeds for rolls 0 to 29. Drop types other than 1 and 2 leave the result empty.
        for (engine::Ref* object : *m_ArrayDropItems) {
            const VZDropItemData* item = static_cast<VZDropItemData*>(object);
            if (item->getProbability() > drawRoll()) {
                dropped.push_back(item->getItemID());
            }
        }
    }
    return dropped;
}
