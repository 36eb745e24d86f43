/*
 * Loads the chest tables of a tower mode from JSON and turns opened chests into rewards. init
 * reads the items first and then the chest types, and openChest joins the two: the type names the
 * item ids, and the item gives the count for that chest type. The mode picks the data file and
 * also settles what an id without an item entry is worth.
 */
#include "game/modes/towers/records/EndlessChestData.h"

#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/modes/towers/records/EndlessChestDataItem.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/SeasonChestData.h"
#include "game/modes/towers/records/TowerInstance.h"

#include <cstdlib>
#include <map>

namespace {

// A number written as a text member; the fallback when the member is missing or empty.
int numberOf(const rapidjson::Value& object, const char* name, int fallback)
{
    const std::string text = jsonText(object, name);
    // Only a missing or empty member takes the fallback; text that does not start with a number
    // gives 0.
    return text.empty() ? fallback : std::atoi(text.c_str());
}

} // namespace

EndlessChestData::EndlessChestData(int mode) : m_mode(mode), m_dataFile(getEndlessTable(mode)->dataFile)
{
    // The array is retained here and released in the destructor, so it lives as long as this
    // object.
    engine::assignRetained(m_items, engine::Array::create());
    VZLeakUtils::share()->addClass("EndlessChestData");
}

EndlessChestData::~EndlessChestData()
{
    m_items->release();
    VZLeakUtils::share()->removeClass("EndlessChestData");
}

bool EndlessChestData::init()
{
    rapidjson::Document document;
    if (!readJsonDocument(m_dataFile, true, document)) {
        return false;
    }
    const rapidjson::Value* items = jsonArray(document, "chest_items");
    const rapidjson::Value* types = jsonArray(document, "chest");
    // Items are strict and types lenient: one bad item fails the whole load, while a bad type is
    // merely skipped.
    if (!items || !types || !readItems(*items)) {
        return false;
    }
    readTypes(*types);
    return true;
}

bool EndlessChestData::readItems(const rapidjson::Value& items)
{
    for (const rapidjson::Value& element : items.GetArray()) {
        if (!element.IsObject()) {
            return false;
        }
        std::map<std::string, std::string> ranges;
        for (const auto& member : element.GetObject()) {
            const std::string name = member.name.GetString();
            // rfind with position 0 matches only at the start of the name, so this is a prefix
            // test. Members such as "boxType3" are collected under their full name, and values
            // that are not strings are left out.
            if (name.rfind("boxType", 0) == 0 && member.value.IsString()) {
                ranges[name] = member.value.GetString();
            }
        }
        EndlessChestDataItem* item = EndlessChestDataItem::create(jsonText(element, "itemID"), ranges);
        if (!item) {
            return false;
        }
        m_items->addObject(item);
    }
    return true;
}

void EndlessChestData::readTypes(const rapidjson::Value& types)
{
    for (const rapidjson::Value& element : types.GetArray()) {
        if (!element.IsObject()) {
            continue;
        }
        EndlessChestDataType type;
        type.boxType = numberOf(element, "boxType", 0);
        type.resID = numberOf(element, "resID", 0);
        // Without an image id of its own, a chest uses its type number, which is why boxType must
        // be read first.
        type.imageID = numberOf(element, "imageID", type.boxType);
        type.itemID = jsonText(element, "itemID");
        type.sItemID = jsonText(element, "sItemID");
        type.sItemCount = jsonText(element, "sItemCount");
        for (int n = 1;; ++n) {
            const std::string key = "sItemID" + std::to_string(n);
            const rapidjson::Value::ConstMemberIterator found = element.FindMember(key.c_str());
            // Numbering must run from 1 without gaps: with sItemID1, sItemID2 and sItemID4, the
            // last is never read. An entry that is present but malformed is dropped without ending
            // the loop.
            if (found == element.MemberEnd() || !found->value.IsString()) {
                break;
            }
            EndlessChestChance chance;
            if (chance.init(key, found->value.GetString())) {
                type.chances.push_back(chance);
            }
        }
        m_types.push_back(type);
    }
}

const EndlessChestDataType* EndlessChestData::findType(int boxType) const
{
    // The first match wins when a type is listed twice. The pointer leads into m_types and holds
    // only until that vector changes.
    for (const EndlessChestDataType& type : m_types) {
        if (type.boxType == boxType) {
            return &type;
        }
    }
    Log::sharedLog()->logInfo(3, "EndlessChestData::getDataType(%d) not find!", boxType);
    return nullptr;
}

EndlessChestDataType EndlessChestData::getDataType(int boxType) const
{
    const EndlessChestDataType* type = findType(boxType);
    // Returns a copy, so callers get a default record for an unknown type and keep no pointer into
    // the table.
    return type ? *type : EndlessChestDataType();
}

const EndlessChestDataItem* EndlessChestData::findItem(const std::string& itemId) const
{
    for (engine::Ref* object : *m_items) {
        const auto* item = static_cast<EndlessChestDataItem*>(object);
        if (item->getItemID() == itemId) {
            return item;
        }
    }
    return nullptr;
}

std::vector<EndlessTowerChestItem> EndlessChestData::openChest(int boxType, int times) const
{
    Log::sharedLog()->logInfo(3, "EndlessChestData::openChest    ntype:%d    count:%d", boxType, times);
    std::vector<EndlessTowerChestItem> rewards;
    const EndlessChestDataType* type = findType(boxType);
    if (!type) {
        return rewards;
    }
    for (int i = 0; i < times; ++i) {
        // The ids are asked for anew on each opening. Rewards are not merged: an id that comes up
        // in two openings gives two entries.
        for (const std::string& id : type->getDataTypes(false)) {
            if (id.empty()) {
                continue;
            }
            const EndlessChestDataItem* item = findItem(id);
            // An id without an item entry is worth nothing in endless mode and one piece in
            // another mode. Counts of 0 or less add no reward.
            const int count = item ? item->getCount(boxType) : (m_mode == kEndlessMode ? 0 : 1);
            if (count > 0) {
                rewards.push_back({id, count});
            }
        }
    }
    return rewards;
}

EndlessChestData* getEndlessChestData(int mode)
{
    // The mode chooses between the endless and the season table, and both are used through the
    // same base pointer.
    return getTowerInstance<EndlessChestData, SeasonChestData>(mode);
}
