#pragma once

#include <sqlite3.h>

#include <string>

namespace qvtest {

// The first cell of a query, "" when there is none (or it is NULL, or the query fails).
inline std::string firstCell(sqlite3* handle, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    return value;
}

} // namespace qvtest
