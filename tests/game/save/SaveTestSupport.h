#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <sqlite3.h>

#include <string>
#include <vector>

class UserData;

namespace savetest {

// Points the engine at the built sample package and the given writable directory, then starts
// the data hub, which opens (or creates) the save there.
UserData* startGame(const std::string& writableDir);

// A fresh start of the game in a child process (tests/support/ChildProcess.h).
using qvtest::runInChild;

// Opens the save file of the directory with the database key, for reading what is stored.
class StoredSave {
public:
    explicit StoredSave(const std::string& writableDir);
    ~StoredSave();

    bool isOpen() const { return m_handle != nullptr; }
    // Every row of the query, each cell as text ("" for NULL).
    std::vector<std::vector<std::string>> rows(const std::string& sql) const;
    // The first cell of the query, "" when there is none.
    std::string value(const std::string& sql) const;

private:
    sqlite3* m_handle = nullptr;
};

// The save template's tables as plain SQL.
std::string templateSql();

} // namespace savetest

class ItemData;

namespace savetest {

// An auto-released copy of the item record with the amount and level set.
ItemData* makeItem(int id, int count, int level = 0);

} // namespace savetest
