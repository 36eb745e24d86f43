#include "game/data/StaticTable.h"

#include "game/common/Log.h"
#include "game/data/DataManager.h"

#include <cstdlib>

StaticTable::StaticTable(const std::string& sql)
    : StaticTable(DataManager::shareDataManager()->getGameInfoDB(), sql)
{
}

StaticTable::StaticTable(sqlite3* handle, const std::string& sql) : m_sql(sql)
{
    m_read = handle &&
        sqlite3_get_table(handle, sql.c_str(), &m_cells, &m_rows, &m_columns, nullptr) == SQLITE_OK;
}

StaticTable::~StaticTable()
{
    sqlite3_free_table(m_cells);
}

bool StaticTable::hasColumns(int needed) const
{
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

std::string StaticTable::text(char** cells, int index)
{
    return cells[index] ? std::string(cells[index]) : std::string();
}

int StaticTable::integer(char** cells, int index)
{
    return cells[index] ? std::atoi(cells[index]) : 0;
}

float StaticTable::decimal(char** cells, int index)
{
    return cells[index] ? static_cast<float>(std::atof(cells[index])) : 0.0f;
}

bool StaticTable::flag(char** cells, int index)
{
    return integer(cells, index) != 0;
}
