/*
 * Wraps SQLite in static helpers that compose a statement, run it and reduce the outcome to 1 or
 * 0, a text or a list. Statements with values go through prepare() and runBound(), those without
 * through run(), and column reads through queryColumn(). Opening a keyed file tests its header
 * first and then applies the key, while encryptDB() works on a path and replaces the file. Handles
 * belong to the caller; the one thing remembered between calls is the count of failed writes.
 */
#include "game/data/DBUtil.h"

#include "engine/assets/FileUtils.h"
#include "game/common/Log.h"
#include "game/common/VZFileUtils.h"
#include "game/common/VZLeakUtils.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const char kPlainHeader[] = "SQLite format";
// The length leaves out the terminating zero of the array, since the file's header text goes on
// after these 13 characters.
const size_t kPlainHeaderLength = 13;

// Only grows, and only in insertData(), update() and deleteData(); a caller compares two readings
// to learn whether something failed in between.
int failedWrites = 0;

std::string whereClause(const std::string& condition)
{
    // The leading blank lets the result be appended straight to a statement: "id = 1" gives "
    // WHERE id = 1".
    return condition.empty() ? std::string() : " WHERE " + condition;
}

// Runs one statement with its values bound as text parameters.
bool runBound(sqlite3* handle, const std::string& sql, const std::vector<std::string>& values)
{
    sqlite3_stmt* statement = DBUtil::prepare(handle, sql);
    if (!statement) {
        return false;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, hence i + 1. SQLITE_TRANSIENT makes it take its own
        // copy of the text.
        sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i].c_str(),
                          static_cast<int>(values[i].size()), SQLITE_TRANSIENT);
    }
    int result = sqlite3_step(statement);
    // Rows are discarded, but the statement has to be stepped to its end: only SQLITE_DONE shows
    // that it completed.
    while (result == SQLITE_ROW) {
        result = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return result == SQLITE_DONE;
}

bool run(sqlite3* handle, const std::string& sql)
{
    return handle && sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// What the last failed call on the handle reported.
std::string errorOf(sqlite3* handle)
{
    return handle ? sqlite3_errmsg(handle) : "no database";
}

// The texts of one result column (by header name, else the first) over every row.
bool queryColumn(sqlite3* handle, const std::string& sql, const char* header,
                 std::vector<std::string>& out, size_t maxRows)
{
    sqlite3_stmt* statement = DBUtil::prepare(handle, sql);
    if (!statement) {
        return false;
    }
    // Column 0 stays selected when no header is given or none of the names matches.
    int column = 0;
    for (int i = 0; header && i < sqlite3_column_count(statement); ++i) {
        if (std::strcmp(sqlite3_column_name(statement, i), header) == 0) {
            column = i;
            break;
        }
    }
    int result = SQLITE_DONE;
    // The size test comes first, so reaching maxRows stops without another step and leaves
    // SQLITE_ROW in result. With maxRows 1 and three matches, one row is read and the loop ends on
    // SQLITE_ROW, which is why that counts as success below.
    while (out.size() < maxRows && (result = sqlite3_step(statement)) == SQLITE_ROW) {
        // The pointer is valid only until the next step or finalize, so the text is copied at
        // once; SQL NULL arrives as a null pointer and becomes an empty string.
        const unsigned char* text = sqlite3_column_text(statement, column);
        out.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return result == SQLITE_ROW || result == SQLITE_DONE;
}

bool syncPath(const std::string& path)
{
    // Read-only access is enough for fsync and also works for a directory, which encryptDB()
    // relies on.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

std::string parentDirectory(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    // "data/save.db" gives "data/"; a bare "save.db" gives the current directory.
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// Writes a keyed copy of the open plain database to `target`.
bool exportKeyed(sqlite3* plain, const std::string& target)
{
    if (!runBound(plain, "ATTACH DATABASE ? AS keyed KEY ?", {target, DBUtil::getDBKey()})) {
        return false;
    }
    const bool exported = run(plain, "SELECT sqlcipher_export('keyed')");
    // Detaching is tried even after a failed export, so the plain handle does not keep the target
    // attached.
    const bool detached = run(plain, "DETACH DATABASE keyed");
    return exported && detached;
}

} // namespace

bool isDBEncry(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    char header[kPlainHeaderLength] = {};
    const size_t read = std::fread(header, 1, kPlainHeaderLength, file);
    std::fclose(file);
    return read == kPlainHeaderLength && std::memcmp(header, kPlainHeader, kPlainHeaderLength) != 0;
}

DBUtil::DBUtil()
{
    VZLeakUtils::share()->addClass("DBUtil");
}

DBUtil::~DBUtil()
{
    VZLeakUtils::share()->removeClass("DBUtil");
}

bool DBUtil::init()
{
    return true;
}

std::string DBUtil::getDBKey()
{
    // Exporting and opening must use the same text: a copy keyed with one text cannot be read with
    // another.
    return VZFileUtils::encodeBase64(std::string(QV_DB_KEY));
}

std::string DBUtil::quoteText(const std::string& text)
{
    // "O'Neil" becomes 'O''Neil', which SQLite reads back as the original text.
    std::string quoted = "'";
    for (char c : text) {
        quoted += c;
        if (c == '\'') {
            quoted += '\'';
        }
    }
    return quoted + "'";
}

int DBUtil::openDB(sqlite3*& handle, const std::string& name, bool keyed)
{
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
    if (sqlite3_open(path.c_str(), &handle) != SQLITE_OK) {
        // SQLite usually returns a handle even when opening fails, and it still has to be closed.
        // The caller's pointer is then cleared so that it cannot be used or closed again.
        sqlite3_close(handle);
        handle = nullptr;
        Log::sharedLog()->logInfo(3, "Database file(%s) is not exit.", path.c_str());
        return 0;
    }
    if (keyed && !decryptDB(handle, path, true)) {
        sqlite3_close(handle);
        handle = nullptr;
        Log::sharedLog()->logInfo(3, "Database file(%s) password is not correct.", path.c_str());
        return 0;
    }
    return 1;
}

int DBUtil::decryptDB(sqlite3* handle, const std::string& path, bool keyed)
{
    // A new or empty file counts as plain, so openDB() succeeds on it without a key, and what is
    // written stays plain until encryptDB() is run on the path.
    if (!keyed || !isDBEncry(path)) {
        return 1;
    }
    const std::string key = getDBKey();
    // The key has to be set before anything is read through the handle. On failure the handle
    // stays open, and closing it is left to the caller.
    if (!handle || sqlite3_key(handle, key.data(), static_cast<int>(key.size())) != SQLITE_OK) {
        return 0;
    }
    // The codec accepts any key; a wrong one only shows when the first page is read.
    return run(handle, "SELECT count(*) FROM sqlite_master") ? 1 : 0;
}

int DBUtil::encryptDB(const std::string& path, bool keyed)
{
    if (!keyed || isDBEncry(path)) {
        return 1;
    }
    // The codec's rekey leaves a plain file plain: export a keyed copy, then swap it in by a
    // rename, so that a crash leaves either the old or the new file whole.
    const std::string copy = path + ".keying";
    // A copy left by an interrupted run would already hold tables and make the export collide with
    // them.
    std::remove(copy.c_str());
    sqlite3* plain = nullptr;
    if (sqlite3_open(path.c_str(), &plain) != SQLITE_OK) {
        sqlite3_close(plain);
        return 0;
    }
    const bool exported = exportKeyed(plain, copy);
    // Closed before the rename, so this connection does not go on using the replaced file. The
    // same holds for callers: a handle opened on the path earlier would still refer to the old
    // file.
    sqlite3_close(plain);
    // The copy is flushed to disk before it takes over the name; otherwise a crash could leave the
    // name pointing to incomplete contents.
    if (!exported || !syncPath(copy) || std::rename(copy.c_str(), path.c_str()) != 0) {
        std::remove(copy.c_str());
        return 0;
    }
    // Flushing the directory makes the rename itself durable. The swap is already done, so the
    // result does not change the answer.
    syncPath(parentDirectory(path));
    return 1;
}

int DBUtil::createTable(sqlite3* handle, const std::string& table,
                        const std::vector<std::string>& columns)
{
    std::string sql = "CREATE TABLE " + table + " (";
    // Columns "id" and "name" for table "t" give "CREATE TABLE t (id TEXT,name TEXT )". An empty
    // list gives invalid SQL and so 0.
    for (size_t i = 0; i < columns.size(); ++i) {
        sql += (i ? "," : "") + columns[i] + " TEXT";
    }
    return run(handle, sql + " )") ? 1 : 0;
}

// Answers 0 when the column already exists, since SQLite refuses a duplicate; this is neither
// logged nor counted as a failed write.
int DBUtil::insertTableInfo(sqlite3* handle, const std::string& table, const std::string& column,
                            bool integer)
{
    const std::string sql =
        "alter table " + table + " add " + column + (integer ? " INTEGER" : " TEXT");
    return run(handle, sql) ? 1 : 0;
}

int DBUtil::insertData(sqlite3* handle, const std::string& table,
                       const std::vector<std::string>& columns,
                       const std::vector<std::string>& values)
{
    // Mismatched lists are turned away before any SQL runs, so they do not raise the failure
    // count.
    if (columns.empty() || columns.size() != values.size()) {
        return 0;
    }
    std::string names;
    std::string marks;
    // Names and marks grow in step, so value i lands in column i: three columns give "a,b,c" and
    // "?,?,?".
    for (size_t i = 0; i < columns.size(); ++i) {
        names += (i ? "," : "") + columns[i];
        marks += i ? ",?" : "?";
    }
    if (runBound(handle, "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")", values)) {
        return 1;
    }
    ++failedWrites;
    Log::sharedLog()->logError("数据插入失败==========TABLE:%s (%s)", table.c_str(), errorOf(handle).c_str());
    return 0;
}

int DBUtil::update(sqlite3* handle, const std::string& table, const std::string& column,
                   const std::string& value, const std::string& condition, const std::string& type)
{
    const std::string sql = "UPDATE " + table + " SET " + column + " = ?" + whereClause(condition);
    // A condition that matches no row still completes and answers 1, so success does not prove
    // that a row was changed.
    if (runBound(handle, sql, {value})) {
        return 1;
    }
    // Taken now because the ALTER below replaces the handle's error message; the log then names
    // the first failure.
    const std::string reason = errorOf(handle);
    // Adding fails when the column already exists, so the retry runs only if a missing column was
    // really added.
    if (run(handle, " alter table " + table + " add column " + column + " " + type) &&
        runBound(handle, sql, {value})) {
        return 1;
    }
    ++failedWrites;
    Log::sharedLog()->logError("数据更新失败==========TABLE:%s, KEY:%s (%s)", table.c_str(),
                              column.c_str(), reason.c_str());
    return 0;
}

int DBUtil::getFailedWrites()
{
    return failedWrites;
}

// A savepoint rather than BEGIN, so that a transaction may run inside another.
int DBUtil::runInTransaction(sqlite3* handle, const std::function<bool()>& writes)
{
    if (!run(handle, "SAVEPOINT qv_write")) {
        return 0;
    }
    // Releasing the outermost savepoint commits; inside another transaction it only hands the
    // changes to the outer one, which can still undo them. A failed release falls through to the
    // rollback.
    if (writes() && run(handle, "RELEASE qv_write")) {
        return 1;
    }
    // ROLLBACK TO undoes the writes but keeps the savepoint open, so the release after it is
    // needed to end the transaction.
    run(handle, "ROLLBACK TO qv_write");
    run(handle, "RELEASE qv_write");
    return 0;
}

int DBUtil::deleteData(sqlite3* handle, const std::string& table, const std::string& condition)
{
    // An empty condition clears the whole table.
    if (run(handle, "DELETE FROM " + table + whereClause(condition))) {
        return 1;
    }
    ++failedWrites;
    Log::sharedLog()->logError("数据删除失败==========TABLE:%s (%s)", table.c_str(), errorOf(handle).c_str());
    return 0;
}

std::string DBUtil::select(sqlite3* handle, const std::string& table, const std::string& column,
                           const std::string& condition)
{
    std::vector<std::string> values;
    const std::string sql = "SELECT " + column + " FROM " + table + whereClause(condition);
    if (!queryColumn(handle, sql, nullptr, values, 1) || values.empty()) {
        return std::string();
    }
    return values.front();
}

std::vector<std::string> DBUtil::getTableInfo(sqlite3* handle, const std::string& table)
{
    std::vector<std::string> names;
    // Picked by header because the first column of table_info is the column's index, not its name.
    if (!queryColumn(handle, "PRAGMA table_info(" + table + ")", "name", names, SIZE_MAX)) {
        names.clear();
    }
    return names;
}

std::vector<std::string> DBUtil::getALLTableName(sqlite3* handle)
{
    std::vector<std::string> names;
    if (!queryColumn(handle, "select name from sqlite_master WHERE type = 'table'", nullptr, names,
                     SIZE_MAX)) {
        return {};
    }
    std::vector<std::string> tables;
    for (const std::string& name : names) {
        // SQLite creates this table itself for AUTOINCREMENT columns, so it is not reported as one
        // of ours.
        if (name != "sqlite_sequence") {
            tables.push_back(name);
        }
    }
    return tables;
}

bool DBUtil::isTableExist(sqlite3* handle, const std::string& table)
{
    for (const std::string& name : getALLTableName(handle)) {
        // Compared byte for byte, so upper and lower case must match the name as it was created.
        if (name == table) {
            return true;
        }
    }
    return false;
}

sqlite3_stmt* DBUtil::prepare(sqlite3* handle, const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is compiled. After a failure the statement is null, and
    // finalizing null does nothing.
    if (!handle || sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}
