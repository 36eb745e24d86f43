/*
 * Gives a feature its own two-column key/value table in the player's save database. Each operation
 * asks for the save handle and the virtual table and column names at the time of the call, so a
 * subclass changes the layout by overriding getColumn or getTableName. Values are stored as text,
 * and the numeric reads convert what the text read returns. The table has to exist before reads
 * and writes, which is what init sees to.
 */
#include "game/data/hub/UserDataBase.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"

#include <cstdlib>

namespace {

// Fetched anew on each call and null when the save did not open, so getValue and a replacing
// updateValue test it first.
sqlite3* saveDB()
{
    return DataManager::shareDataManager()->getUserData()->getUserInfoDB();
}

} // namespace

UserDataBase::UserDataBase(const std::string& tableName) : m_tableName(tableName)
{
    VZLeakUtils::share()->addClass("UserDataBase");
}

UserDataBase::~UserDataBase()
{
    VZLeakUtils::share()->removeClass("UserDataBase");
}

// An existing table is accepted by name alone; its columns are not compared with getColumn.
bool UserDataBase::init()
{
    if (DBUtil::isTableExist(saveDB(), getTableName())) {
        return true;
    }
    const std::vector<std::string> columns = getColumn();
    return !columns.empty() && DBUtil::createTable(saveDB(), getTableName(), columns) == 1;
}

std::vector<std::string> UserDataBase::getColumn()
{
    return {"column1", "column2"};
}

std::string UserDataBase::getTableName()
{
    return m_tableName;
}

// The condition goes into the SQL as text, so the key has to be quoted here; getValue binds its
// key instead.
std::string UserDataBase::keyCondition(const std::string& key)
{
    return getColumn().front() + "=" + DBUtil::quoteText(key);
}

bool UserDataBase::getValue(const std::string& key, std::string& value)
{
    const std::vector<std::string> columns = getColumn();
    sqlite3* handle = saveDB();
    if (columns.size() < 2 || !handle) {
        return false;
    }
    const std::string sql =
        "SELECT " + columns[1] + " FROM " + getTableName() + " WHERE " + columns[0] + " = ?";
    sqlite3_stmt* statement = DBUtil::prepare(handle, sql);
    if (!statement) {
        return false;
    }
    sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rows = 0;
    std::string found;
    int result = SQLITE_DONE;
    // Stepping on after the first row exposes duplicates: a second row makes rows 2 and ends the
    // loop, and the lookup fails without choosing between them.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW && ++rows == 1) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // A NULL column reads as an empty string and still counts as found.
        found = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(statement);
    if (rows != 1 || (result != SQLITE_DONE && result != SQLITE_ROW)) {
        return false;
    }
    value = found;
    return true;
}

bool UserDataBase::getValue(const std::string& key, float& value)
{
    std::string text;
    if (!getValue(key, text)) {
        return false;
    }
    // Text that is not a number converts to 0 and still returns true, so "abc" gives 0 here and in
    // the integer reads.
    value = static_cast<float>(std::atof(text.c_str()));
    return true;
}

bool UserDataBase::getValue(const std::string& key, long& value)
{
    std::string text;
    if (!getValue(key, text)) {
        return false;
    }
    value = std::atol(text.c_str());
    return true;
}

bool UserDataBase::getValue(const std::string& key, int& value)
{
    std::string text;
    if (!getValue(key, text)) {
        return false;
    }
    value = std::atoi(text.c_str());
    return true;
}

bool UserDataBase::deleteValue(const std::string& key)
{
    if (DBUtil::deleteData(saveDB(), getTableName(), keyCondition(key))) {
        return true;
    }
    Log::sharedLog()->logInfo(3, "UserDataBase deleteValue(%s) error-1", key.c_str());
    return false;
}

bool UserDataBase::updateValue(const std::string& key, const std::string& value, bool replace)
{
    const std::vector<std::string> columns = getColumn();
    sqlite3* handle = saveDB();
    // Without replace this runs alone, and a second row for the same key, if the table takes it,
    // makes getValue refuse that key.
    auto insert = [&] {
        return columns.size() >= 2 &&
               DBUtil::insertData(handle, getTableName(), {columns[0], columns[1]}, {key, value}) == 1;
    };
    auto replaceRows = [&] { return deleteValue(key) && insert(); };
    // A savepoint, so that a replace can also run inside a transaction of its caller.
    const bool written = replace ? handle && DBUtil::runInTransaction(handle, replaceRows) == 1 : insert();
    if (!written) {
        Log::sharedLog()->logInfo(3, "UserDataBase updateValue(%s) error-2", key.c_str());
    }
    return written;
}
