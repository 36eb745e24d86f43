/*
 * Keeps the backpack twice, as rows of the save's backpack table and as objects in a dictionary
 * keyed by the row's serial. init fills the dictionary from the table; adding, removing and
 * equipping then write the table first and change existing objects only after the write succeeded,
 * so both stay in step. New rows enter the dictionary during the transaction and are taken out
 * again when it fails. Without a database handle, writes count as done and rows live in memory.
 * Two notifications tell listeners about changed contents and changed equipment.
 */
#include "game/data/hub/BackPackData.h"

#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/Log.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZDebug.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/tables/ItemData.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/UserData.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// addItemData accepts this id but stores no row for it.
const int kScorePickupId = 5451;

sqlite3* saveDB()
{
    return DataManager::shareDataManager()->getUserData()->getUserInfoDB();
}

std::string serialCondition(BackPackItemData* row)
{
    return "serial=" + std::to_string(row->getMainKey());
}

// Stable descending bubble sort: neighbours change places only when the left value is smaller.
engine::Array* sortDescending(engine::Array* rows, const std::function<int(BackPackItemData*)>& value)
{
    // A null list gives an empty one, so callers get a usable array either way.
    if (!rows) {
        return engine::Array::create();
    }
    const unsigned int count = rows->count();
    for (unsigned int pass = 0; pass + 1 < count; ++pass) {
        // Each pass sinks the smallest remaining value to the end, so the next pass can stop one
        // pair earlier.
        for (unsigned int i = 0; i + 1 < count - pass; ++i) {
            auto* left = static_cast<BackPackItemData*>(rows->objectAtIndex(i));
            auto* right = static_cast<BackPackItemData*>(rows->objectAtIndex(i + 1));
            if (value(left) < value(right)) {
                rows->exchangeObjectAtIndex(i, i + 1);
            }
        }
    }
    // The given array is sorted in place and a copy is returned; sortItems uses the first effect
    // for level and id and the second for quality.
    return engine::Array::createWithArray(rows);
}

EquipBaseData* equipBase(int itemId)
{
    engine::Dictionary* bases = DataCacheManager::shareManager()->getDicEquipBaseDataCache();
    return bases ? static_cast<EquipBaseData*>(bases->objectForKey(static_cast<intptr_t>(itemId)))
                 : nullptr;
}

bool inStarGroup(int star, int group)
{
    // Star 12 belongs to group 5, while star 7 matches none of the groups 1 to 5.
    return star == group || (group == 5 && star > 9);
}

} // namespace

BackPackData* BackPackData::create()
{
    return engine::createWithInit<BackPackData>();
}

BackPackData::BackPackData()
{
    VZLeakUtils::share()->addClass("BackPackData");
}

BackPackData::~BackPackData()
{
    if (m_dicPackItems) {
        m_dicPackItems->release();
    }
    VZLeakUtils::share()->removeClass("BackPackData");
}

bool BackPackData::init()
{
    engine::assignRetained(m_dicPackItems, engine::Dictionary::create());
    sqlite3* handle = saveDB();
    char** cells = nullptr;
    int rows = 0;
    int columns = 0;
    if (handle &&
        sqlite3_get_table(handle, "select * from backpack order by lv desc ", &cells, &rows,
                          &columns, nullptr) == SQLITE_OK &&
        columns >= 6) {
        // sqlite3_get_table puts the column names into the first cells, so the data starts after
        // one row's width.
        int column = columns;
        for (int r = 0; r < rows; ++r) {
            BackPackItemData* row = BackPackItemData::create();
            // The row reader moves its own cursor while column advances by the table's real width,
            // so columns the reader does not know cannot shift the next row.
            int cursor = column;
            row->initWith(cells, cursor);
            column += columns;
            m_dicPackItems->setObject(row, static_cast<intptr_t>(row->getMainKey()));
        }
    }
    // cells is still null when no query ran, which sqlite3_free_table accepts.
    sqlite3_free_table(cells);
    return true;
}

engine::Dictionary* BackPackData::getDicPackItems() { return m_dicPackItems; }
void BackPackData::setDicPackItems(engine::Dictionary* value) { engine::assignRetained(m_dicPackItems, value); }

bool BackPackData::writeColumn(BackPackItemData* row, const std::string& column,
                               const std::string& value)
{
    // Without a database there is nothing to write and the change counts as kept.
    return !saveDB() || DBUtil::update(saveDB(), "backpack", column, value, serialCondition(row), "TEXT");
}

bool BackPackData::store(const std::function<bool()>& writes)
{
    sqlite3* handle = saveDB();
    // Only a result of 1 from the transaction counts as success; without a database the writes
    // simply run, and their own result decides.
    return handle ? DBUtil::runInTransaction(handle, writes) == 1 : writes();
}

void BackPackData::forgetRow(BackPackItemData* row)
{
    // row is null when the insert itself failed, and then nothing had entered the dictionary.
    if (row) {
        m_dicPackItems->removeObjectForKey(static_cast<intptr_t>(row->getMainKey()));
    }
}

int BackPackData::nextMemorySerial()
{
    int serial = 0;
    for (const auto& element : *m_dicPackItems) {
        serial = std::max(serial, static_cast<int>(element.getIntKey()));
    }
    // Keys 3 and 8 give 9, and an empty backpack gives 1. The result stays above 0, which
    // addItemData reads as no row found.
    return serial + 1;
}

BackPackItemData* BackPackData::insertItemData(ItemData* item)
{
    sqlite3* handle = saveDB();
    int serial = 0;
    if (!handle) {
        // No working save: the run goes on with rows that live in memory only.
        serial = nextMemorySerial();
    } else if (DBUtil::insertData(handle, "backpack", {"itemid", "num"},
                                  {std::to_string(item->getID()),
                                   std::to_string(item->getItemNum())})) {
        // The new row's id serves as its serial; it must be read before another insert on this
        // handle replaces it.
        serial = static_cast<int>(sqlite3_last_insert_rowid(handle));
    } else {
        return nullptr;
    }
    BackPackItemData* row = BackPackItemData::create();
    row->setMainKey(serial);
    row->setItemID(item->getID());
    row->setItemNum(item->getItemNum());
    // The row is listed before the caller's transaction has ended, so a caller whose later writes
    // fail has to call forgetRow.
    m_dicPackItems->setObject(row, static_cast<intptr_t>(serial));
    return row;
}

int BackPackData::findLooseRow(int itemId, int level, int count, int foldCount)
{
    // The columns are text: compare them as numbers, not as texts ("10" < "9").
    const std::string condition = "itemid=" + std::to_string(itemId) +
        " and CAST(lv AS INTEGER)=" + std::to_string(level) + " and CAST(num AS INTEGER)<" +
        std::to_string(foldCount - count + 1) + " and roleid=0";
    // The condition asks for the same item and level, worn by nobody, with room for the whole
    // count. With a fold count of 20 and 5 new pieces, num must be below 16, since 15 + 5 just
    // fills the stack. No match gives 0.
    const std::string serial = DBUtil::select(saveDB(), "backpack", "serial", condition);
    return serial.empty() ? 0 : std::atoi(serial.c_str());
}

bool BackPackData::addItemData(ItemData* item)
{
    const int id = item->getID();
    // Score pickups and big type 3 count as accepted without a row, an achievement or a
    // notification, and so do ids up to 99 below.
    if (id == kScorePickupId || item->getBigType() == 3) {
        return true;
    }
    // Chests go to the season mode instead of the backpack.
    if (item->getBigType() == 4) {
        ModesHooks::shared().addSeasonChest(id);
        return true;
    }
    if (id <= 99) {
        return true;
    }
    const int count = item->getItemNum();
    const int level = item->getItemLV();
    const int serial = findLooseRow(id, level, count, item->getFoldCount());
    auto* row = serial ? static_cast<BackPackItemData*>(
                             m_dicPackItems->objectForKey(static_cast<intptr_t>(serial)))
                       : nullptr;
    // An existing stack gets the new total; otherwise a new row is made, also when the serial
    // found has no object in the dictionary.
    const bool kept = row ? addToRow(row, id, row->getItemNum() + count) : addRow(item, level);
    // Achievements and the notification follow only a change that was kept.
    if (kept) {
        countAchievements(item);
        removeItemNotification();
    }
    return kept;
}

bool BackPackData::addToRow(BackPackItemData* row, int itemId, int total)
{
    // The total is written as a whole, and the object changes only afterwards, so a failed write
    // leaves both at the old number.
    if (!writeColumn(row, "num", std::to_string(total))) {
        return false;
    }
    row->setItemID(itemId);
    row->setItemNum(total);
    return true;
}

bool BackPackData::addRow(ItemData* item, int level)
{
    BackPackItemData* row = nullptr;
    // Insert and column writes share one transaction, so no row can remain without its level. The
    // lambda sets row by reference, which lets the failure branch find the object to forget.
    const bool kept = store([&] {
        row = insertItemData(item);
        return row && writeColumn(row, "num", std::to_string(item->getItemNum())) &&
            writeColumn(row, "lv", std::to_string(level));
    });
    if (!kept) {
        forgetRow(row);
        return false;
    }
    row->setLV(level);
    return true;
}

void BackPackData::countAchievements(ItemData* item)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    if (item->getQuality() == 4) {
        save->dealAchievementsCountData(12, 1);
    } else if (item->getQuality() == 5) {
        save->dealAchievementsCountData(13, 1);
    }
    // One call counts once, whatever the number of pieces: a stack of 10 with quality 4 adds 1 to
    // counter 12 and 1 to counter 14.
    save->dealAchievementsCountData(14, 1);
}

// The request's main key names the row and its item number is the amount to take. It may be the
// stored object itself, which then removes the whole row, as unEquip does.
bool BackPackData::removeItem(BackPackItemData* request, bool notify)
{
    const auto key = static_cast<intptr_t>(request->getMainKey());
    auto* stored = static_cast<BackPackItemData*>(m_dicPackItems->objectForKey(key));
    // A key that is not in the dictionary changes nothing and counts as success.
    bool kept = true;
    if (stored) {
        const int left = stored->getItemNum() - request->getItemNum();
        // Taking 3 of 10 leaves 7 in the row; taking 10 or more deletes it.
        if (left > 0) {
            kept = writeColumn(stored, "num", std::to_string(left));
            if (kept) {
                stored->setItemNum(left);
            }
        } else {
            kept = !saveDB() || DBUtil::deleteData(saveDB(), "backpack", serialCondition(stored));
            if (kept) {
                m_dicPackItems->removeObjectForKey(key);
            }
        }
    }
    // The notification is sent even when the write failed, so listeners must read the contents
    // again and not assume a change.
    if (notify) {
        removeItemNotification();
    }
    return kept;
}

bool BackPackData::equip(BackPackItemData* row, const std::string& heroId, int equipIndex,
                         bool notify)
{
    // A single piece is marked as worn in its own row; a stack has to be split first, because hero
    // and slot belong to the whole row.
    const bool kept = row->getItemNum() <= 1 ? equipRow(row, heroId, equipIndex)
                                             : equipUnitOf(row, heroId, equipIndex);
    if (notify) {
        postEquipChangeNotification();
    }
    return kept;
}

bool BackPackData::equipRow(BackPackItemData* row, const std::string& heroId, int equipIndex)
{
    // Hero and slot are written together, so the table cannot name a hero with the slot of an
    // earlier one.
    if (!store([&] {
            return writeColumn(row, "roleid", heroId) &&
                writeColumn(row, "equipindex", std::to_string(equipIndex));
        })) {
        return false;
    }
    row->setEquipIndex(equipIndex);
    row->setRoleID(heroId);
    return true;
}

// One unit of a stack becomes a row of its own that the hero wears; the stack keeps the rest.
bool BackPackData::equipUnitOf(BackPackItemData* row, const std::string& heroId, int equipIndex)
{
    ItemData* unit = ItemData::create();
    unit->setID(row->getItemID());
    unit->setItemNum(1);
    BackPackItemData* worn = nullptr;
    // A stack of 4 becomes a stack of 3 and a new row of 1 with the same level. All writes share
    // one transaction, so a failure can neither lose a piece nor double it.
    const bool kept = store([&] {
        worn = insertItemData(unit);
        return worn && writeColumn(row, "num", std::to_string(row->getItemNum() - 1)) &&
            writeColumn(worn, "roleid", heroId) && writeColumn(worn, "equipindex", std::to_string(equipIndex)) &&
            writeColumn(worn, "lv", std::to_string(row->getLV()));
    });
    if (!kept) {
        forgetRow(worn);
        return false;
    }
    // The stack object kept its old number during the writes, so on failure it needs no repair.
    row->setItemNum(row->getItemNum() - 1);
    worn->setRoleID(heroId);
    worn->setEquipIndex(equipIndex);
    worn->setLV(row->getLV());
    return true;
}

// Takes the row out and adds one unit of the same item and level, which lets it join a loose
// stack. addItemData is not reached when the removal failed.
bool BackPackData::unEquip(BackPackItemData* row, bool notify)
{
    engine::Dictionary* items = DataCacheManager::shareManager()->getDicItemDataCache();
    auto* record =
        items ? static_cast<ItemData*>(items->objectForKey(static_cast<intptr_t>(row->getItemID())))
              : nullptr;
    ItemData* copy = ItemData::create();
    if (record) {
        copy->initWith(record);
    }
    // Number, level and id are set after the copy, so they win over the catalogue record's values;
    // the id also covers an item without a record.
    copy->setItemNum(1);
    copy->setItemLV(row->getLV());
    copy->setID(row->getItemID());
    // removeItem drops the dictionary's reference, so this one keeps the row alive until the
    // release below.
    row->retain();
    const bool kept = removeItem(row, true) && addItemData(copy);
    row->release();
    if (notify) {
        postEquipChangeNotification();
    }
    return kept;
}

bool BackPackData::upgraceEquip(BackPackItemData* row)
{
    // Stores the level the object already carries, so the caller raises it on the object first.
    return writeColumn(row, "lv", std::to_string(row->getLV()));
}

// Lists the unworn equipment by quality, then star group, then item id, then level, each from high
// to low. Items without an equipment base record are left out.
engine::Array* BackPackData::sortItems()
{
    const long long start = getCurrentTime();
    engine::Array* result = engine::Array::create();
    for (int group = 5; group >= 1; --group) {
        engine::Array* rows = engine::Array::create();
        for (const auto& element : *m_dicPackItems) {
            auto* row = static_cast<BackPackItemData*>(element.getObject());
            EquipBaseData* base = equipBase(row->getItemID());
            // Role id "0" marks a row that no hero wears.
            if (row->getRoleID() == "0" && base && inStarGroup(base->getStar(), group)) {
                rows->addObject(row);
            }
        }
        // The least important key is sorted first: the stable sort by id keeps the level order
        // among equal ids, and the final sort by quality keeps the group order in the same way.
        sortByLv(rows);
        sortByOrder(rows);
        result->addObjectsFromArray(rows);
    }
    char trace[64];
    std::snprintf(trace, sizeof trace, "BackPackData::sortItems()===%lld", getCurrentTime() - start);
    VZDebug::LogTime(trace);
    return sortByQuity(result);
}

engine::Array* BackPackData::sortByLv(engine::Array* rows)
{
    return sortDescending(rows, [](BackPackItemData* row) { return row->getLV(); });
}

engine::Array* BackPackData::sortByOrder(engine::Array* rows)
{
    return sortDescending(rows, [](BackPackItemData* row) { return row->getItemID(); });
}

engine::Array* BackPackData::sortByQuity(engine::Array* rows)
{
    return sortDescending(rows, [](BackPackItemData* row) {
        ItemData* item = DataCacheManager::shareManager()->getItemDataByID(row->getItemID());
        // An item without a record counts as quality 0 and so goes behind those with a higher
        // quality.
        return item ? item->getQuality() : 0;
    });
}

void BackPackData::removeItemNotification()
{
    engine::NotificationCenter::getInstance()->postNotification("EVENT_BACKPACK_UPDATE");
}

void BackPackData::postEquipChangeNotification()
{
    engine::NotificationCenter::getInstance()->postNotification("EVENT_EQUIP_CHANGE");
}
