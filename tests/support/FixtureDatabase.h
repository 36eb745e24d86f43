#pragma once

#include <string>
#include <vector>

namespace qvtest {

using Rows = std::vector<std::vector<std::string>>;

// The SQL of one static table with TEXT columns: CREATE TABLE, then one INSERT per row (the
// non-data rows a reader skips are ordinary rows listed first).
std::string tableSql(const std::string& table, const std::vector<std::string>& columns,
                     const Rows& rows);

// The sources of the sample static-data database, assets/db/static/*.sql in name order.
std::vector<std::string> sampleStaticSources();

// Builds a database file the way the pack builder does: runs the SQL texts on a new plain file,
// then, when `keyed`, keys it with the database key. False (with a test failure) on any error.
bool buildDatabase(const std::string& path, const std::vector<std::string>& sql, bool keyed = true);

} // namespace qvtest
