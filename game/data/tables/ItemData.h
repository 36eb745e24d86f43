#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One row of the item tables (currencies are ids 1-99) with the amount and level it carries at
// run time: the record of every reward, drop and backpack entry shown on a screen.
class ItemData : public engine::Ref {
public:
    static ItemData* create();
    virtual bool init();

    QV_PROPERTY(int, ID)
    QV_PROPERTY(int, ItemNum)
    QV_PROPERTY(int, ItemLV)
    QV_PROPERTY_READONLY(std::string, Name)
    QV_PROPERTY_READONLY(int, BagType)
    QV_PROPERTY_READONLY(int, BigType)
    QV_PROPERTY_READONLY(int, SubType)
    QV_PROPERTY_READONLY(int, Sequence)
    QV_PROPERTY_READONLY(int, LV)
    QV_PROPERTY_READONLY(int, Quality)
    QV_PROPERTY_READONLY(std::string, Icon)
    QV_PROPERTY_READONLY(std::string, SmallIcon)
    QV_PROPERTY_READONLY(std::string, Desc)
    QV_PROPERTY_READONLY(std::string, Detail)
    QV_PROPERTY_READONLY(int, Price)
    QV_PROPERTY_READONLY(int, FoldCount)
    QV_PROPERTY_READONLY(bool, ISCanUse)
    QV_PROPERTY_READONLY(int, CopyID)
    QV_PROPERTY_READONLY(std::string, DropIcon)

public:
    // Reads an itemdata row; the cursor stands on its key cell and ends on the next row.
    void initWith(char** cells, int& column);
    // Copies every field of `source` except ItemLV.
    void initWith(const ItemData* source);
    void dump(const std::string& prefix) const;

    ItemData();
    ~ItemData() override;
};
