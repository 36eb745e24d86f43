#pragma once

#include <string>
#include <vector>

// Base of the two-column key/value tables that features keep in the save database.
class UserDataBase {
public:
    explicit UserDataBase(const std::string& tableName);
    virtual ~UserDataBase();

    // True when the table exists or was created.
    virtual bool init();
    // Key column first, value column second.
    virtual std::vector<std::string> getColumn();
    virtual std::string getTableName();

    // True only when exactly one row holds the key; the output is untouched otherwise.
    bool getValue(const std::string& key, std::string& value);
    bool getValue(const std::string& key, float& value);
    bool getValue(const std::string& key, long& value);
    bool getValue(const std::string& key, int& value);
    bool deleteValue(const std::string& key);
    // With replace, the old rows of the key go in the same transaction as the insert.
    bool updateValue(const std::string& key, const std::string& value, bool replace);

private:
    std::string keyCondition(const std::string& key);

    std::string m_tableName;
};
