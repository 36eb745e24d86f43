#pragma once

#include "engine/base/Ref.h"

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

// True when the database file at `path` is keyed: its first 13 bytes are not "SQLite format".
// A file that cannot be read or is shorter than that counts as plain (a fresh database).
bool isDBEncry(const std::string& path);

// Helpers over an open SQLite handle, shared by the static-data database and the save.
// Every value is stored as text and bound as a parameter; table and column names are our own
// identifiers and go into the statement as they are. A condition is an SQL expression composed by
// the caller (empty: every row); text values inside it are made with quoteText().
class DBUtil : public engine::Ref {
public:
    virtual bool init();

    // Opens `name` in the writable directory; with `keyed`, applies the database key.
    static int openDB(sqlite3*& handle, const std::string& name, bool keyed);
    // Applies the key to an open handle when `keyed` and the file is keyed; checks that it reads.
    static int decryptDB(sqlite3* handle, const std::string& path, bool keyed);
    // Keys a plain file in place (a keyed copy swapped in); a keyed file is left alone.
    static int encryptDB(const std::string& path, bool keyed);

    static int createTable(sqlite3* handle, const std::string& table,
                           const std::vector<std::string>& columns);
    static int insertTableInfo(sqlite3* handle, const std::string& table, const std::string& column,
                               bool integer);
    static int insertData(sqlite3* handle, const std::string& table,
                          const std::vector<std::string>& columns,
                          const std::vector<std::string>& values);
    // Sets the column in the matching rows; a missing column is added as `type` and the write
    // retried once. 0 with one log line when the write failed (a full disk, a read-only file).
    static int update(sqlite3* handle, const std::string& table, const std::string& column,
                       const std::string& value, const std::string& condition,
                       const std::string& type);
    static int deleteData(sqlite3* handle, const std::string& table, const std::string& condition);
    // Runs the writes as one transaction: kept when they all answer true, else rolled back.
    static int runInTransaction(sqlite3* handle, const std::function<bool()>& writes);
    // How many inserts, updates and deletes have failed in this run (each logged once), so that
    // a caller can tell whether writes it does not see failed on the way.
    static int getFailedWrites();
    // The column's value in the first matching row; empty when none, NULL or on failure.
    static std::string select(sqlite3* handle, const std::string& table, const std::string& column,
                              const std::string& condition);
    static std::vector<std::string> getTableInfo(sqlite3* handle, const std::string& table);
    static std::vector<std::string> getALLTableName(sqlite3* handle);
    static bool isTableExist(sqlite3* handle, const std::string& table);
    // A prepared statement for the caller to bind, step and finalize; nothing without a handle or
    // when the statement does not compile.
    static sqlite3_stmt* prepare(sqlite3* handle, const std::string& sql);

    // The SQL string literal of a text: single quotes, embedded single quotes doubled.
    static std::string quoteText(const std::string& text);
    // The key text handed to the codec (Base64 of the build's key material). Never log it.
    static std::string getDBKey();

protected:
    DBUtil();
    ~DBUtil() override;
};
