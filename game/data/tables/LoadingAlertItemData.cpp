/*
 * Reads one tip from a row, moving the cursor two cells: past the key, then past the text.
 */
#include "game/data/tables/LoadingAlertItemData.h"

#include "game/data/StaticTable.h"

LoadingAlertItemData* LoadingAlertItemData::create()
{
    return engine::createWithInit<LoadingAlertItemData>();
}

bool LoadingAlertItemData::init()
{
    return true;
}

void LoadingAlertItemData::initWith(char** cells, int& column)
{
    m_Alert = StaticTable::text(cells, ++column);
    ++column;
}
