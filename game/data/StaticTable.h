#pragma once

#include "game/common/SqlTable.h"

#include <sqlite3.h>

#include <functional>
#include <string>

// A whole-table query of the static-data database that the data hub opened (created on first use).
class StaticTable : public SqlTable {
public:
    explicit StaticTable(const std::string& sql);

    // Where the database comes from. The hub sits above the tables, so it sets this when the
    // library loads; until then there is no database.
    static void setDatabaseReader(std::function<sqlite3*()> reader);
};
