#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

// One of the towers' run tables in the save database: text columns, the first of them the key of a
// row. Every write answers whether it reached the save; the stores change their memory only after
// their writes held. Keys and values are bound or quoted, never spliced into a statement.
class EndlessSaveTable {
public:
    using Rows = std::vector<std::vector<std::string>>;

    EndlessSaveTable(const std::string& table, const std::vector<std::string>& columns);

    const std::string& getName() const { return m_table; }
    bool exists() const;
    // Creates the table when it is missing; true when it exists afterwards.
    bool create() const;

    // Every row (each cell as text), ordered by the given SQL term when one is given; false when
    // the query failed.
    bool selectAll(Rows& rows, const std::string& orderBy = "") const;
    // The rows whose key equals the key.
    bool selectKey(const std::string& key, Rows& rows) const;

    bool insert(const std::vector<std::string>& values) const;
    bool deleteKey(const std::string& key) const;
    bool deleteAll() const;
    // Deletes the rows of the key and inserts the row, in one transaction.
    bool replace(const std::vector<std::string>& values) const;
    // Sets one column in the rows of the key; true when the statement ran.
    bool setColumn(const std::string& key, const std::string& column, const std::string& value) const;
    // Runs the writes as one transaction: all of them or none reach the save.
    bool transaction(const std::function<bool()>& writes) const;

private:
    sqlite3* handle() const;
    bool query(const std::string& sql, const std::vector<std::string>& values, Rows& rows) const;

    std::string m_table;
    std::vector<std::string> m_columns;
};
