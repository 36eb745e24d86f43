/*
 * Turns one game event into a JSON report and hands it to InAppEventManager. The constructor
 * captures the player's ids and settles the table's operation code, reading the operation file
 * when the caller passes 0 or no code. trank() then adds the caller's details to the event's
 * dictionary, wraps it as a JSON array and posts it; trankItems() does the whole sequence for a
 * single item.
 */
#include "game/common/EventInfo.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/common/InAppEventManager.h"
#include "game/common/ItemsCostData.h"
#include "game/common/JsonConverter.h"
#include "game/common/Log.h"
#include "game/common/RapidData.h"
#include "game/common/StringUtils.h"
#include "game/common/SystemInfo.h"
#include "game/common/VZLeakUtils.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstdlib>

namespace {

const char* const kOperationFile = "data/in_app_event.txt";

} // namespace

EventInfo::EventInfo(const std::string& tableName, const std::string& key, int value)
    : EventInfo(tableName, 0, key, value)
{
}

EventInfo::EventInfo(const std::string& tableName, TABLE_DATA_OP op, const std::string& key, int value)
    : m_userId(SystemInfo::getUserId()),
      m_deviceId(SystemInfo::getDeviceId()),
      m_tableName(tableName),
      m_op(1),
      m_key(key),
      m_value(value)
{
    VZLeakUtils::share()->addClass("EventInfo");
    // getOp() compares the file's entries with m_tableName, so it runs in the constructor body,
    // after that member is set. An op of 0 costs a read and a parse of the file for each event
    // built; another op skips both.
    m_op = op == 0 ? getOp() : op;
}

EventInfo::~EventInfo()
{
    VZLeakUtils::share()->removeClass("EventInfo");
}

int EventInfo::getOp() const
{
    std::string text;
    if (!readRapidData(kOperationFile, text, true)) {
        return 1;
    }
    rapidjson::Document json;
    json.Parse(text.c_str(), text.size());
    if (json.HasParseError()) {
        Log::sharedLog()->logInfo(3, "GetParseError(%s) %s\n", kOperationFile,
                                  rapidjson::GetParseError_En(json.GetParseError()));
        return 1;
    }
    if (!json.IsObject() || !json.HasMember("tab_data_op") || !json["tab_data_op"].IsArray()) {
        return 1;
    }
    for (const rapidjson::Value& entry : json["tab_data_op"].GetArray()) {
        if (!entry.IsObject() || !entry.HasMember("tab_name") || !entry["tab_name"].IsString() ||
            !entry.HasMember("tab_data_op") || !entry["tab_data_op"].IsString()) {
            continue;
        }
        // One entry can serve several tables: "shop,bag" with the code "2" gives 2 for either
        // name. The code is text in the file, and atoi turns text without leading digits into 0.
        for (const std::string& name : split(entry["tab_name"].GetString(), ",")) {
            if (name == m_tableName) {
                return std::atoi(entry["tab_data_op"].GetString());
            }
        }
    }
    return 1;
}

std::string EventInfo::getUserId() const
{
    // Asks SystemInfo at the time of the call; getDict() reports m_userId instead, captured at
    // construction.
    return SystemInfo::getUserId();
}

std::string EventInfo::getDeviceId() const
{
    return SystemInfo::getDeviceId();
}

engine::Dictionary* EventInfo::getDict() const
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    dictionary->setObject(engine::String::create(m_tableName), "tab_name");
    dictionary->setObject(engine::Integer::create(m_op), "tab_data_op");
    dictionary->setObject(engine::String::create(SystemInfo::getAppVersion()), "tab_ver");
    dictionary->setObject(engine::String::create(m_userId), "user_id");
    dictionary->setObject(engine::String::create(m_deviceId), "device_id");
    dictionary->setObject(engine::String::create(m_key), "dkey");
    dictionary->setObject(engine::Integer::create(m_value), "dvalue");
    return dictionary;
}

int EventInfo::trank(engine::Dictionary* details) const
{
    if (!details) {
        return 0;
    }
    engine::Dictionary* event = getDict();
    event->setObject(details, "tab_data");
    // The brackets make the posted text a JSON array that holds this one event.
    InAppEventManager::sharedManager()->postEventData("[" + JsonConverter::strFrom(event, true) + "]");
    return 0;
}

int EventInfo::trankItems(const std::string& tableName, int uiId, int itemId, int count)
{
    engine::Dictionary* details = engine::Dictionary::create();
    // For uiId 12, itemId 5 and count 3 the details hold "items" as "5,3;" and "ui_id" as 12, and
    // the event's key is "12".
    details->setObject(engine::String::create(getItemsString(itemId, count)), "items");
    details->setObject(engine::Integer::create(uiId), "ui_id");
    return EventInfo(tableName, std::to_string(uiId), 1).trank(details);
}
