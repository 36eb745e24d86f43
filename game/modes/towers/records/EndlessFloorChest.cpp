/*
 * Reads the chest lists of one floor from a JSON file at creation and keeps them as plain text.
 * The text is taken apart only in getFloorChest, which draws new counts each time, so a caller
 * that needs stable numbers must keep the result of one call. The modes differ only in how a floor
 * is found: by position in an array, or by its number as a member name.
 */
#include "game/modes/towers/records/EndlessFloorChest.h"

#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/RandomUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessTable.h"

#include <cstdlib>

namespace {

const size_t kUsedEntries = 3;

} // namespace

EndlessFloorChest::EndlessFloorChest()
{
    VZLeakUtils::share()->addClass("EndlessFloorChest");
}

EndlessFloorChest::~EndlessFloorChest()
{
    VZLeakUtils::share()->removeClass("EndlessFloorChest");
}

EndlessFloorChest* EndlessFloorChest::create(int floor, int mode)
{
    return engine::createWithInit<EndlessFloorChest>(floor, mode);
}

bool EndlessFloorChest::init(int floor, int mode)
{
    const EndlessTable* table = getEndlessTable(mode);
    rapidjson::Document document;
    if (!table || !readJsonDocument(table->floorChestFile, true, document)) {
        return false;
    }
    const char* file = table->floorChestFile.c_str();
    if (!document.IsObject() || !document.HasMember("floor")) {
        Log::sharedLog()->logInfo(3, " %s checkObjectExist_json(%s):false", file, "floor");
        return false;
    }
    const rapidjson::Value& floors = document["floor"];
    const rapidjson::Value* description = nullptr;
    if (mode == kEndlessMode) {
        // Floor 1 is element 0, so with 10 floors the numbers 1 to 10 are inside and 0 or 11 is
        // not. The lower bound is tested before the cast, since a negative number would turn into
        // a huge unsigned one.
        const bool inside = floors.IsArray() && floor >= 1 && static_cast<rapidjson::SizeType>(floor) <= floors.Size();
        description = inside ? &floors[static_cast<rapidjson::SizeType>(floor - 1)] : nullptr;
    } else {
        // Here floors are named, not counted: floor 12 is the member "12", so gaps between floor
        // numbers are possible.
        const std::string name = std::to_string(floor);
        const auto found = floors.IsObject() ? floors.FindMember(name.c_str()) : floors.MemberEnd();
        if (!floors.IsObject() || found == floors.MemberEnd()) {
            Log::sharedLog()->logInfo(3, " %s/floor checkObjectExist_json(%s):false", file, name.c_str());
            return false;
        }
        description = &found->value;
    }
    if (!description || !description->IsObject()) {
        return false;
    }
    // The texts are copied into the members because the document they come from ends with this
    // call.
    m_normal = jsonText(*description, "Normal");
    m_elite = jsonText(*description, "Elite");
    m_boss = jsonText(*description, "Boss");
    return true;
}

std::vector<EndlessChestLocalData> EndlessFloorChest::getFloorChest(int type) const
{
    const std::string& list = type == kEndlessMissionNormal ? m_normal : (type == kEndlessMissionElite ? m_elite : m_boss);
    std::vector<EndlessChestLocalData> chests;
    const std::vector<std::string> pieces = split(list, ";");
    for (size_t p = 0; p < pieces.size() && p < kUsedEntries; ++p) {
        // An empty piece is skipped but still counts as a position, so a later entry without a
        // type keeps the type of its own place.
        if (pieces[p].empty()) {
            continue;
        }
        const std::vector<std::string> parts = split(pieces[p], ",");
        // An entry with any other number of parts is dropped without a log line, and the remaining
        // entries are still read.
        if (parts.size() != 2 && parts.size() != 3) {
            continue;
        }
        // Index of the minimum. "4,1,3" has three parts, so the range starts at 1: type 4, count
        // from 1 to 3. "1,3" as the second entry starts at 0: type 2, count from 1 to 3.
        const size_t range = parts.size() - 2;
        const int chestType = parts.size() == 3 ? std::atoi(parts[0].c_str()) : static_cast<int>(p + 1);
        const int count = randomBetween(std::atoi(parts[range].c_str()), std::atoi(parts[range + 1].c_str()));
        chests.push_back({chestType, count});
    }
    return chests;
}
