/*
 * Filters a reward text entry by entry against the item and hero tables and joins the survivors
 * unchanged and in their order. Each entry goes through acceptable(), which reads its fields with
 * decimal() before any table lookup.
 */
#include "game/modes/arena/ArenaRewardCheck.h"

#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/RoleInfoData.h"

#include <vector>

namespace {

bool decimal(const std::string& field, long long& out)
{
    // Nine digits allow at most 999999999, so neither stoll() nor the later cast to int can
    // overflow. Signs and spaces fail the digit test.
    if (field.empty() || field.size() > 9 || field.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    out = std::stoll(field);
    return true;
}

bool acceptable(const std::string& entry)
{
    const std::vector<std::string> fields = split(entry, ",");
    long long type = 0;
    long long id = 0;
    long long amount = 0;
    if (fields.size() != 3 || !decimal(fields[0], type) || !decimal(fields[1], id) || !decimal(fields[2], amount)) {
        return false;
    }
    if (type == 1) {
        // The id decides the limit: an amount of 101 passes it for id 99 but fails for id 100.
        const long long most = id > 99 ? kMaxArenaRewardItems : kMaxArenaRewardAmount;
        return amount >= 1 && amount <= most &&
               DataCacheManager::shareManager()->getItemDataByID(static_cast<int>(id)) != nullptr;
    }
    if (type == 2) {
        RoleInfoData* heroes = RoleInfoData::create();
        return amount == 1 && heroes && heroes->getRoleInfoItemData(std::to_string(id)) != nullptr;
    }
    return false;
}

} // namespace

std::string checkedArenaReward(const std::string& rewardText)
{
    std::vector<std::string> kept;
    for (const std::string& entry : split(rewardText, ";")) {
        // Empty pieces, as after a trailing ";", are skipped without a log line.
        if (entry.empty()) {
            continue;
        }
        if (acceptable(entry)) {
            kept.push_back(entry);
        } else {
            Log::sharedLog()->logInfo(3, "ArenaManager: reward entry \"%s\" dropped", entry.c_str());
        }
    }
    // Only kept entries count: eight entries of which three are dropped leave five and pass.
    if (kept.size() > static_cast<size_t>(kMaxArenaRewardEntries)) {
        Log::sharedLog()->logInfo(3, "ArenaManager: a reward of %zu entries is refused, at most %d are one reward",
                                  kept.size(), kMaxArenaRewardEntries);
        return "";
    }
    return merge(kept, ";");
}
