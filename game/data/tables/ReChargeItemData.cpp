/*
 * Reads one pack from a recharge row by advancing the cursor before each cell.
 */
#include "game/data/tables/ReChargeItemData.h"

#include "game/data/StaticTable.h"

ReChargeItemData::ReChargeItemData() : m_ItemID(0), m_Price(0), m_Num(0), m_Type(0), m_PriceRmb(0)
{
}

ReChargeItemData* ReChargeItemData::create()
{
    return engine::createWithInit<ReChargeItemData>();
}

bool ReChargeItemData::init()
{
    return true;
}

// The first advance skips the key and the last one steps onto the next row, eight cells in total.
// ID is kept as text, while ItemID is a number.
void ReChargeItemData::initWith(char** cells, int& column)
{
    m_ID = StaticTable::text(cells, ++column);
    m_Icon = StaticTable::text(cells, ++column);
    m_ItemID = StaticTable::integer(cells, ++column);
    m_Price = StaticTable::integer(cells, ++column);
    m_Num = StaticTable::integer(cells, ++column);
    m_Type = StaticTable::integer(cells, ++column);
    m_PriceRmb = StaticTable::integer(cells, ++column);
    ++column;
}
