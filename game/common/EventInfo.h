#pragma once

#include <string>

namespace engine {
class Dictionary;
} // namespace engine

// Operation code of an analytics table; 0 asks for the code listed in "data/in_app_event.txt".
typedef int TABLE_DATA_OP;

// One analytics event: a table, a key and a value, with the player's ids. Built on the sender's
// stack; trank(details) sends it through InAppEventManager.
class EventInfo {
public:
    EventInfo(const std::string& tableName, const std::string& key, int value);
    EventInfo(const std::string& tableName, TABLE_DATA_OP op, const std::string& key, int value);
    ~EventInfo();

    // The code of the first entry of "data/in_app_event.txt" whose comma-separated "tab_name"
    // has a piece equal to this table; 1 when the file, the parse or the lookup fails.
    int getOp() const;
    std::string getUserId() const;
    std::string getDeviceId() const;
    // An auto-released dictionary of the event's members, without "tab_data".
    engine::Dictionary* getDict() const;
    // Sends the event with details under "tab_data"; null details send nothing. Always 0.
    int trank(engine::Dictionary* details) const;
    // Sends the event of a table that lists one spent or gained item: key the screen's UI id,
    // value 1, details "items" ("id,count;") and "ui_id" (a number). Always 0.
    static int trankItems(const std::string& tableName, int uiId, int itemId, int count);

    const std::string& getTableName() const { return m_tableName; }
    TABLE_DATA_OP getTableDataOp() const { return m_op; }
    const std::string& getKey() const { return m_key; }
    int getValue() const { return m_value; }

private:
    EventInfo(const EventInfo&) = delete;
    EventInfo& operator=(const EventInfo&) = delete;

    std::string m_userId;
    std::string m_deviceId;
    std::string m_tableName;
    TABLE_DATA_OP m_op;
    std::string m_key;
    int m_value;
};
