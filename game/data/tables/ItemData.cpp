/*
 * Carries an item's table columns together with a run-time amount and level. A record is filled
 * from a table row or copied from another record; the row supplies neither ItemNum nor ItemLV, so
 * those come from the constructor, a setter or, for ItemNum, the copy.
 */
#include "game/data/tables/ItemData.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

// A new record stands for one piece, at item level 0.
ItemData::ItemData()
    : m_ID(0), m_ItemNum(1), m_ItemLV(0), m_BagType(0), m_BigType(0), m_SubType(0), m_Sequence(0),
      m_LV(1), m_Quality(0), m_Price(0), m_FoldCount(0), m_ISCanUse(false), m_CopyID(0)
{
    VZLeakUtils::share()->addClass("ItemData");
}

ItemData::~ItemData()
{
    VZLeakUtils::share()->removeClass("ItemData");
}

ItemData* ItemData::create()
{
    return engine::createWithInit<ItemData>();
}

bool ItemData::init()
{
    return true;
}

// The cursor is advanced before each read, which skips the key cell, and once more at the end. It
// moves 18 cells in all, so a row starting at 18 is read from 19 to 35 and leaves 36. The read
// order must follow the column order.
void ItemData::initWith(char** cells, int& column)
{
    m_ID = StaticTable::integer(cells, ++column);
    m_Name = StaticTable::text(cells, ++column);
    m_BagType = StaticTable::integer(cells, ++column);
    m_BigType = StaticTable::integer(cells, ++column);
    m_SubType = StaticTable::integer(cells, ++column);
    m_Sequence = StaticTable::integer(cells, ++column);
    m_LV = StaticTable::integer(cells, ++column);
    m_Quality = StaticTable::integer(cells, ++column);
    m_Icon = StaticTable::text(cells, ++column);
    m_Desc = StaticTable::text(cells, ++column);
    m_Detail = StaticTable::text(cells, ++column);
    m_Price = StaticTable::integer(cells, ++column);
    m_FoldCount = StaticTable::integer(cells, ++column);
    m_ISCanUse = StaticTable::flag(cells, ++column);
    m_CopyID = StaticTable::integer(cells, ++column);
    // SmallIcon comes after CopyID in the row, not beside Icon.
    m_SmallIcon = StaticTable::text(cells, ++column);
    m_DropIcon = StaticTable::text(cells, ++column);
    ++column;
}

// The source must not be null. ItemLV keeps the value this record had before the call.
void ItemData::initWith(const ItemData* source)
{
    m_ID = source->m_ID;
    m_ItemNum = source->m_ItemNum;
    m_Name = source->m_Name;
    m_BagType = source->m_BagType;
    m_BigType = source->m_BigType;
    m_SubType = source->m_SubType;
    m_Sequence = source->m_Sequence;
    m_LV = source->m_LV;
    m_Quality = source->m_Quality;
    m_Icon = source->m_Icon;
    m_SmallIcon = source->m_SmallIcon;
    m_Desc = source->m_Desc;
    m_Detail = source->m_Detail;
    m_Price = source->m_Price;
    m_FoldCount = source->m_FoldCount;
    m_ISCanUse = source->m_ISCanUse;
    m_CopyID = source->m_CopyID;
    m_DropIcon = source->m_DropIcon;
}

void ItemData::dump(const std::string& prefix) const
{
    // The lv printed is ItemLV, not the LV column of the table.
    Log::sharedLog()->logInfo(3, "%s(name:%s,id:%d,num:%d,lv:%d)", prefix.c_str(), m_Name.c_str(),
                              m_ID, m_ItemNum, m_ItemLV);
}
