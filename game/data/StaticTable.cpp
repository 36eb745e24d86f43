/*
 * Each table asks one process-wide reader for its database handle at construction, so replacing
 * the reader affects only tables built afterwards.
 */
#include "game/data/StaticTable.h"

#include <utility>

namespace {

std::function<sqlite3*()>& databaseReader()
{
    static std::function<sqlite3*()> reader = [] { return static_cast<sqlite3*>(nullptr); };
    return reader;
}

} // namespace

StaticTable::StaticTable(const std::string& sql) : SqlTable(databaseReader()(), sql)
{
}

void StaticTable::setDatabaseReader(std::function<sqlite3*()> reader)
{
    databaseReader() = std::move(reader);
}
