/*
 * Runs one query and keeps its result as a flat array of cell texts until the destructor frees it.
 * The row loops ask hasColumns first, and the cell readers then turn single cells into values.
 */
#include "game/common/SqlTable.h"

#include "game/common/Log.h"

#include <cstdlib>

SqlTable::SqlTable(sqlite3* handle, const std::string& sql) : m_sql(sql)
{
    m_read = handle &&
        sqlite3_get_table(handle, sql.c_str(), &m_cells, &m_rows, &m_columns, nullptr) == SQLITE_OK;
}

SqlTable::~SqlTable()
{
    sqlite3_free_table(m_cells);
}

bool SqlTable::hasColumns(int needed) const
{
    // An empty result is refused before the column check, so it is not logged.
    if (!m_read || m_rows < 1) {
        return false;
    }
    if (m_columns < needed) {
        Log::sharedLog()->logInfo(3, "Static table(%s) has %d columns, %d needed.", m_sql.c_str(),
                                  m_columns, needed);
        return false;
    }
    return true;
}

std::string SqlTable::text(char** cells, int index)
{
    return cells[index] ? std::string(cells[index]) : std::string();
}

int SqlTable::integer(char** cells, int index)
{
    return cells[index] ? std::atoi(cells[index]) : 0;
}

float SqlTable::decimal(char** cells, int index)
{
    return cells[index] ? static_cast<float>(std::atof(cells[index])) : 0.0f;
}

bool SqlTable::flag(char** cells, int index)
{
    // integer gives 0 for NULL and for text without leading digits, so both read as false.
    return integer(cells, index) != 0;
}
