/*
 * Reads shop chests either all at once, as a new array from getChestDatas(), or singly by id into
 * an existing object. Both ways end in the same cell reader, so the column order is kept in one
 * place. A chest id without a row leaves the object as it was, which for a new one means zero
 * prices and star 1.
 */
#include "game/data/tables/ChestData.h"

#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

namespace {

const int kColumns = 10;

} // namespace

ChestData::ChestData() : m_ID(0), m_VirtualType(0), m_OnePrice(0), m_TenPrice(0), m_Star(1)
{
    VZLeakUtils::share()->addClass("ChestData");
}

ChestData::~ChestData()
{
    VZLeakUtils::share()->removeClass("ChestData");
}

ChestData* ChestData::create()
{
    return engine::createWithInit<ChestData>();
}

bool ChestData::init()
{
    return true;
}

engine::Array* ChestData::getChestDatas()
{
    engine::Array* chests = engine::Array::create();
    StaticTable table("select * from chest");
    table.forEachRow(2, kColumns, [chests](char** cells, int& cursor) {
        ChestData* chest = ChestData::create();
        chest->initWith(cells, cursor);
        chests->addObject(chest);
    });
    return chests;
}

void ChestData::initWith(char** cells, int& column)
{
    // Incrementing before each read skips the key cell: from column 0 the id comes from cell 1 and
    // the star from cell 9.
    m_ID = StaticTable::integer(cells, ++column);
    m_Name = StaticTable::text(cells, ++column);
    m_Icon = StaticTable::text(cells, ++column);
    m_Des = StaticTable::text(cells, ++column);
    m_VirtualType = StaticTable::integer(cells, ++column);
    m_OnePrice = StaticTable::integer(cells, ++column);
    m_TenPrice = StaticTable::integer(cells, ++column);
    m_Probability = getArrayInteger(StaticTable::text(cells, ++column));
    m_Star = StaticTable::integer(cells, ++column);
    // Steps past the star cell, so a row begun at 0 ends at 10, matching kColumns; without it the
    // next row would start one cell early.
    ++column;
}

void ChestData::initWith(int chestId)
{
    StaticTable table("select * from chest where id = " + std::to_string(chestId));
    table.firstRow(kColumns, [this](char** cells, int& cursor) { initWith(cells, cursor); });
}
