/*
 * Holds a level and its experience, filled either from a row the caller is walking through or by a
 * query for one level.
 */
#include "game/data/tables/ExpData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

#include <string>

namespace {

// Key cell, lv and exp.
const int kColumns = 3;

} // namespace

ExpData::ExpData() : m_LV(1), m_Exp(0)
{
    VZLeakUtils::share()->addClass("ExpData");
}

ExpData::~ExpData()
{
    VZLeakUtils::share()->removeClass("ExpData");
}

ExpData* ExpData::create()
{
    return engine::createWithInit<ExpData>();
}

bool ExpData::init()
{
    return true;
}

void ExpData::initWith(char** cells, int& column)
{
    m_LV = StaticTable::integer(cells, ++column);
    m_Exp = StaticTable::integer(cells, ++column);
    ++column;
}

void ExpData::initWith(int level)
{
    StaticTable table(" select * from exp where lv = " + std::to_string(level));
    table.firstRow(kColumns, [this](char** cells, int& cursor) {
        // Reads relative to the cursor without moving it. If no row is delivered, Exp keeps its
        // earlier value, 0 in a new object.
        m_Exp = StaticTable::integer(cells, cursor + 2);
    });
    m_LV = level;
}
