/*
 * Holds one hero's catalogue columns, with defaults that stand until initWith() replaces them from
 * a row.
 */
#include "game/data/tables/RoleInfoItemData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

// SoulStone starts as a pair of zeros in text form, while the other texts start empty.
RoleInfoItemData::RoleInfoItemData()
    : m_Star(1), m_PriceType(1), m_Price(100), m_IsSale(0), m_SaleSellNumber(0), m_IsFree(0),
      m_IsConvert(0), m_ConvertNum(0), m_IsGift(0), m_SoulStone("0:0")
{
    VZLeakUtils::share()->addClass("RoleInfoItemData");
}

RoleInfoItemData::~RoleInfoItemData()
{
    VZLeakUtils::share()->removeClass("RoleInfoItemData");
}

RoleInfoItemData* RoleInfoItemData::create()
{
    return engine::createWithInit<RoleInfoItemData>();
}

bool RoleInfoItemData::init()
{
    return true;
}

// Advancing before each read skips the key cell, and the last advance lands on the next row, 17
// cells further on. RoleInfoData::init() relies on that distance, so its column count must change
// along with the reads here.
void RoleInfoItemData::initWith(char** cells, int& column)
{
    m_ID = StaticTable::text(cells, ++column);
    m_Name = StaticTable::text(cells, ++column);
    m_Image = StaticTable::text(cells, ++column);
    m_Icon = StaticTable::text(cells, ++column);
    m_Des = StaticTable::text(cells, ++column);
    m_Star = StaticTable::integer(cells, ++column);
    m_PriceType = StaticTable::integer(cells, ++column);
    m_Price = StaticTable::integer(cells, ++column);
    // These two follow the row's order, which differs from the declaration order in the class.
    m_SaleSellNumber = StaticTable::integer(cells, ++column);
    m_IsSale = StaticTable::integer(cells, ++column);
    m_IsFree = StaticTable::integer(cells, ++column);
    m_IsConvert = StaticTable::integer(cells, ++column);
    m_ConvertNum = StaticTable::integer(cells, ++column);
    m_IsGift = StaticTable::integer(cells, ++column);
    m_Owned = StaticTable::text(cells, ++column);
    m_SoulStone = StaticTable::text(cells, ++column);
    ++column;
}
