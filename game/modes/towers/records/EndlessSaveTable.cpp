/*
 * Runs the SQL of one run table. Selects and the column update go through query, which prepares,
 * binds, steps and finalizes a statement, while inserts and deletes go to DBUtil, where a result
 * of 1 counts as success. Table and column names and the ORDER BY term become part of the SQL
 * text, since SQLite binds values and not names, so they must be fixed by the program.
 */
#include "game/modes/towers/records/EndlessSaveTable.h"

#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"

EndlessSaveTable::EndlessSaveTable(const std::string& table, const std::vector<std::string>& columns)
    : m_table(table), m_columns(columns)
{
}

sqlite3* EndlessSaveTable::handle() const
{
    // Asked for on each call, so this object holds no database handle that could outlive its
    // connection.
    return DataManager::shareDataManager()->getUserData()->getUserInfoDB();
}

bool EndlessSaveTable::exists() const
{
    return DBUtil::isTableExist(handle(), m_table);
}

bool EndlessSaveTable::create() const
{
    return exists() || DBUtil::createTable(handle(), m_table, m_columns) == 1;
}

bool EndlessSaveTable::query(const std::string& sql, const std::vector<std::string>& values, Rows& rows) const
{
    sqlite3_stmt* statement = DBUtil::prepare(handle(), sql);
    if (!statement) {
        return false;
    }
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, so values[0] fills the first "?". SQLITE_TRANSIENT
        // makes it copy the text.
        sqlite3_bind_text(statement, static_cast<int>(i + 1), values[i].c_str(), static_cast<int>(values[i].size()),
                          SQLITE_TRANSIENT);
    }
    Rows found;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            // A NULL cell comes as a null pointer and is returned as an empty text.
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        found.push_back(row);
    }
    // Finalized before the result is judged, so a failed step releases the statement too.
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE) {
        return false;
    }
    // The caller's rows change on success alone; rows read before an error are dropped.
    rows = found;
    return true;
}

bool EndlessSaveTable::selectAll(Rows& rows, const std::string& orderBy) const
{
    return query("SELECT * FROM " + m_table + (orderBy.empty() ? "" : " ORDER BY " + orderBy), {}, rows);
}

bool EndlessSaveTable::selectKey(const std::string& key, Rows& rows) const
{
    return query("SELECT * FROM " + m_table + " WHERE " + m_columns.front() + " = ?", {key}, rows);
}

bool EndlessSaveTable::insert(const std::vector<std::string>& values) const
{
    return DBUtil::insertData(handle(), m_table, m_columns, values) == 1;
}

bool EndlessSaveTable::deleteKey(const std::string& key) const
{
    return DBUtil::deleteData(handle(), m_table, m_columns.front() + "=" + DBUtil::quoteText(key)) == 1;
}

bool EndlessSaveTable::deleteAll() const
{
    return DBUtil::deleteData(handle(), m_table, "") == 1;
}

bool EndlessSaveTable::replace(const std::vector<std::string>& values) const
{
    // The values must not be empty, because the first one is the key to delete.
    return transaction([this, &values] { return deleteKey(values.front()) && insert(values); });
}

bool EndlessSaveTable::setColumn(const std::string& key, const std::string& column, const std::string& value) const
{
    Rows unused;
    // An UPDATE yields no rows, so query reaches SQLITE_DONE at once, also when no row has the
    // key.
    return query("UPDATE " + m_table + " SET " + column + " = ? WHERE " + m_columns.front() + " = ?", {value, key},
                 unused);
}

bool EndlessSaveTable::transaction(const std::function<bool()>& writes) const
{
    return DBUtil::runInTransaction(handle(), writes) == 1;
}
