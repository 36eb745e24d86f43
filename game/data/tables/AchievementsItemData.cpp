/*
 * Reads one achievement from five consecutive cells. Each read moves the caller's column on by
 * one, so the statements must stay in table order and the column ends just past the row.
 */
#include "game/data/tables/AchievementsItemData.h"

#include "game/data/StaticTable.h"

AchievementsItemData::AchievementsItemData() : m_Type(0), m_Data(0) {}

AchievementsItemData* AchievementsItemData::create()
{
    return engine::createWithInit<AchievementsItemData>();
}

bool AchievementsItemData::init()
{
    return true;
}

void AchievementsItemData::initWith(char** cells, int& column)
{
    m_ID = StaticTable::text(cells, column++);
    m_Describe = StaticTable::text(cells, column++);
    m_Type = StaticTable::integer(cells, column++);
    m_Data = StaticTable::integer(cells, column++);
    m_Key = StaticTable::text(cells, column++);
}
