#pragma once

#include "game/common/SqlTable.h"

#include <string>

// A whole-table query of the static-data database that the data hub opened (created on first use).
class StaticTable : public SqlTable {
public:
    explicit StaticTable(const std::string& sql);
};
