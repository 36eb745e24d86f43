#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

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
    void addItemData(ItemData* item);
    void removeItem(BackPackItemData* request, bool notify);
    void equip(BackPackItemData* row, const std::string& heroId, int equipIndex, bool notify);
    void unEquip(BackPackItemData* row, bool notify);
    void upgraceEquip(BackPackItemData* row);

    engine::Array* sortItems();
    engine::Array* sortByLv(engine::Array* rows);
    engine::Array* sortByOrder(engine::Array* rows);
    engine::Array* sortByQuity(engine::Array* rows);

    void removeItemNotification();
    void postEquipChangeNotification();

    BackPackData();

private:
    void writeColumn(BackPackItemData* row, const std::string& column, const std::string& value);
    int findLooseRow(int itemId, int level, int count, int foldCount);
    void countAchievements(ItemData* item);
    int nextMemorySerial();

    engine::Dictionary* m_dicPackItems = nullptr;
};
