/*
 * Turns table contents into SQL text, and SQL texts into a SQLite file. Both tableSql and
 * sampleStaticSources yield text that buildDatabase can run; it runs its texts in the order given,
 * so a table must be created before another text fills it.
 */
#include "tests/support/FixtureDatabase.h"

#include "game/data/DBUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace qvtest {

std::string tableSql(const std::string& table, const std::vector<std::string>& columns,
                     const Rows& rows)
{
    std::string sql = "CREATE TABLE " + table + " (";
    for (size_t i = 0; i < columns.size(); ++i) {
        sql += (i ? ", \"" : "\"") + columns[i] + "\" TEXT";
    }
    sql += ");\n";
    for (const auto& row : rows) {
        // The INSERT names no columns, so a row needs exactly one value per column or SQLite
        // refuses it.
        sql += "INSERT INTO " + table + " VALUES (";
        for (size_t i = 0; i < row.size(); ++i) {
            sql += (i ? ", " : "") + DBUtil::quoteText(row[i]);
        }
        sql += ");\n";
    }
    return sql;
}

std::vector<std::string> sampleStaticSources()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QV_SOURCE_DIR) + "/assets/db/static")) {
        if (entry.path().extension() == ".sql") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order; sorting makes the sources run in the same order each
    // time.
    std::sort(files.begin(), files.end());
    std::vector<std::string> sources;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        sources.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return sources;
}

bool buildDatabase(const std::string& path, const std::vector<std::string>& sql, bool keyed)
{
    // A file left from an earlier build would make CREATE TABLE fail on a table that already
    // exists.
    std::filesystem::remove(path);
    sqlite3* handle = nullptr;
    bool built = sqlite3_open(path.c_str(), &handle) == SQLITE_OK;
    for (const std::string& text : sql) {
        char* error = nullptr;
        // After the first failure built is false, so the remaining texts are skipped and only one
        // failure is reported.
        if (built && sqlite3_exec(handle, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << "fixture SQL failed: " << (error ? error : "") << "\n" << text;
            built = false;
        }
        sqlite3_free(error);
    }
    // The handle is closed before keying, because encryptDB works on the file by its path.
    sqlite3_close(handle);
    if (built && keyed && !DBUtil::encryptDB(path, true)) {
        ADD_FAILURE() << "fixture database not keyed: " << path;
        built = false;
    }
    return built;
}

} // namespace qvtest
