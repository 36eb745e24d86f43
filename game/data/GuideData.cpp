/*
 * Reads one guide from a flat array of cells, moving the shared cursor along so rows can be read
 * in sequence.
 */
#include "game/data/GuideData.h"

#include "game/data/StaticTable.h"

GuideData::GuideData() : m_ID(0), m_TriggerValue(0) {}

GuideData* GuideData::create()
{
    return engine::createWithInit<GuideData>();
}

bool GuideData::init()
{
    return true;
}

void GuideData::initWith(char** cells, int& column, bool extraColumns)
{
    m_ID = StaticTable::integer(cells, column + 1);
    m_TriggerValue = StaticTable::integer(cells, column + 3);
    // Without the extra columns the row is 8 wide, so column + 8 would already be the next row.
    if (extraColumns) {
        m_Data = StaticTable::text(cells, column + 8);
    }
    column += extraColumns ? 10 : 8;
}
