/*
 * Reads one task from ten consecutive cells.
 */
#include "game/data/tables/TaskItemData.h"

#include "game/data/StaticTable.h"

TaskItemData::TaskItemData() : m_Requirement(0), m_Amount(0), m_Label(0), m_Type(0), m_Quantity(0)
{
}

TaskItemData* TaskItemData::create()
{
    return engine::createWithInit<TaskItemData>();
}

bool TaskItemData::init()
{
    return true;
}

// ID sits in the cell under the cursor, so the cursor advances after each read. The last read
// already leaves it on the next row, and a further increment would shift the tasks that follow.
void TaskItemData::initWith(char** cells, int& column)
{
    m_ID = StaticTable::text(cells, column++);
    m_TaskMsg = StaticTable::text(cells, column++);
    m_Requirement = StaticTable::integer(cells, column++);
    m_Amount = StaticTable::integer(cells, column++);
    m_Label = StaticTable::integer(cells, column++);
    m_Type = StaticTable::integer(cells, column++);
    m_Quantity = StaticTable::integer(cells, column++);
    m_Duplicate = StaticTable::text(cells, column++);
    m_Icon = StaticTable::text(cells, column++);
    m_Name = StaticTable::text(cells, column++);
}
