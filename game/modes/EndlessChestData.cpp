/*
 * Loads a tower mode's chest table from JSON and turns opened chests into a list of item ids and
 * counts. init fills two stores: the items, with their texts per chest type, and the chest types,
 * with their chances. openChest finds the type, asks it for ids once per opening and looks up each
 * id's count among the items. It returns the rewards and leaves granting them to the caller. init
 * appends to both stores, so it is meant to run once per object.
 */
#include "game/modes/EndlessChestData.h"

#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/modes/EndlessChestDataItem.h"
#include "game/modes/EndlessDefines.h"
#include "game/modes/EndlessTable.h"
#include "game/modes/SeasonChestData.h"
#include "game/modes/TowerInstance.h"

#include <cstdlib>
#include <map>

namespace {

// A missing member and one that is not a string both read as empty text, so a number written
// without quotes counts as absent.
std::string textOf(const rapidjson::Value& object, const char* name)
{
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsString() ? found->value.GetString() : std::string();
}

// Tells a member that holds empty text from a missing one, which textOf cannot do.
bool hasText(const rapidjson::Value& object, const char* name)
{
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsString();
}

// The result points into the document and is valid only as long as the document lives. The object
// check comes first because FindMember may be called on objects only.
const rapidjson::Value* arrayOf(const rapidjson::Document& document, const char* name)
{
    if (!document.IsObject()) {
        return nullptr;
    }
    const auto found = document.FindMember(name);
    return found != document.MemberEnd() && found->value.IsArray() ? &found->value : nullptr;
}

} // namespace

// The mode must have a table, since the result of getEndlessTable is dereferenced at once.
EndlessChestData::EndlessChestData(int mode) : m_mode(mode), m_dataFile(getEndlessTable(mode)->dataFile)
{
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
    const rapidjson::Value* items = arrayOf(document, "chest_items");
    const rapidjson::Value* types = arrayOf(document, "chest");
    if (!items || !types || !readItems(*items)) {
        return false;
    }
    readTypes(*types);
    return true;
}

// One bad element fails the whole load, whereas readTypes skips an element that is not an object
// and goes on.
bool EndlessChestData::readItems(const rapidjson::Value& items)
{
    for (const rapidjson::Value& element : items.GetArray()) {
        if (!element.IsObject()) {
            return false;
        }
        std::map<std::string, std::string> ranges;
        for (const auto& member : element.GetObject()) {
            const std::string name = member.name.GetString();
            // rfind with position 0 is a prefix test: "boxType3" passes, "myboxType3" does not.
            // The full member name stays the key of the range.
            if (name.rfind("boxType", 0) == 0 && member.value.IsString()) {
                ranges[name] = member.value.GetString();
            }
        }
        EndlessChestDataItem* item = EndlessChestDataItem::create(textOf(element, "itemID"), ranges);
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
        type.boxType = std::atoi(textOf(element, "boxType").c_str());
        type.resID = std::atoi(textOf(element, "resID").c_str());
        // Without an image of its own a chest type uses its type number: boxType "3" and no
        // imageID give 3.
        type.imageID = hasText(element, "imageID") ? std::atoi(textOf(element, "imageID").c_str()) : type.boxType;
        type.itemID = textOf(element, "itemID");
        type.sItemID = textOf(element, "sItemID");
        type.sItemCount = textOf(element, "sItemCount");
        // The numbering must have no gaps: with sItemID1, sItemID2 and sItemID4 the loop ends at 3
        // and the fourth is not read. A chance whose init fails is left out, but the count goes
        // on.
        for (int n = 1;; ++n) {
            const std::string key = "sItemID" + std::to_string(n);
            if (!hasText(element, key.c_str())) {
                break;
            }
            EndlessChestChance chance;
            if (chance.init(key, textOf(element, key.c_str()))) {
                type.chances.push_back(chance);
            }
        }
        m_types.push_back(type);
    }
}

// The first type with the number wins if there are duplicates. The pointer leads into m_types, so
// it must not be kept across a change of that vector.
const EndlessChestDataType* EndlessChestData::findType(int boxType) const
{
    for (const EndlessChestDataType& type : m_types) {
        if (type.boxType == boxType) {
            return &type;
        }
    }
    Log::sharedLog()->logInfo(3, "EndlessChestData::getDataType(%d) not find!", boxType);
    return nullptr;
}

// Returns a copy, so the caller need not care about the life of m_types; an unknown type gives a
// default-constructed one.
EndlessChestDataType EndlessChestData::getDataType(int boxType) const
{
    const EndlessChestDataType* type = findType(boxType);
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

// Equal ids are not merged: the same item from two openings takes two entries. A times of 0 or
// less, like an unknown type, gives an empty list.
std::vector<EndlessTowerChestItem> EndlessChestData::openChest(int boxType, int times) const
{
    Log::sharedLog()->logInfo(3, "EndlessChestData::openChest    ntype:%d    count:%d", boxType, times);
    std::vector<EndlessTowerChestItem> rewards;
    const EndlessChestDataType* type = findType(boxType);
    if (!type) {
        return rewards;
    }
    for (int i = 0; i < times; ++i) {
        for (const std::string& id : type->getDataTypes(false)) {
            if (id.empty()) {
                continue;
            }
            const EndlessChestDataItem* item = findItem(id);
            // An id without an item row is dropped in kEndlessMode but counts as one piece in
            // other modes. A row whose count is 0 or less adds nothing in either case.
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
    return getTowerInstance<EndlessChestData, SeasonChestData>(mode);
}
