#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>

class BackPackItemData;
class ItemData;

// The player's inventory: the save table `backpack` mirrored by one BackPackItemData per row,
// keyed by the row's serial. Every change is written at once.
class BackPackData : public engine::Ref {
public:
    static BackPackData* create();

    virtual bool init();
    ~BackPackData() override;

    virtual engine::Dictionary* getDicPackItems();
    virtual void setDicPackItems(engine::Dictionary* value);

    // A new row holding the item's amount; nothing when the insert fails.
    BackPackItemData* insertItemData(ItemData* item);
    // Each change below writes its rows in one transaction and changes the rows in memory only
    // when it was kept: false (the write logged by DBUtil) leaves the backpack as it was.
    bool addItemData(ItemData* item);
    bool removeItem(BackPackItemData* request, bool notify);
    bool equip(BackPackItemData* row, const std::string& heroId, int equipIndex, bool notify);
    bool unEquip(BackPackItemData* row, bool notify);
    bool upgraceEquip(BackPackItemData* row);

    engine::Array* sortItems();
    engine::Array* sortByLv(engine::Array* rows);
    engine::Array* sortByOrder(engine::Array* rows);
    engine::Array* sortByQuity(engine::Array* rows);

    void removeItemNotification();
    void postEquipChangeNotification();

    BackPackData();

private:
    // One column of the row; true without a save (rows then live in memory only).
    bool writeColumn(BackPackItemData* row, const std::string& column, const std::string& value);
    // Runs the writes in one transaction of the save, or as they are without one.
    bool store(const std::function<bool()>& writes);
    // Drops a row that a rolled-back transaction inserted.
    void forgetRow(BackPackItemData* row);
    bool addToRow(BackPackItemData* row, int itemId, int total);
    bool addRow(ItemData* item, int level);
    bool equipRow(BackPackItemData* row, const std::string& heroId, int equipIndex);
    bool equipUnitOf(BackPackItemData* row, const std::string& heroId, int equipIndex);
    int findLooseRow(int itemId, int level, int count, int foldCount);
    void countAchievements(ItemData* item);
    int nextMemorySerial();

    engine::Dictionary* m_dicPackItems = nullptr;
};
