/*
 * Finds the week reward text for a rank in a list of a given length. init picks one element of
 * "Endless_Reward" by the list length and keeps its texts, then getWeekRewardData picks a piece of
 * the rank rewards by the rank.
 */
#include "game/modes/TowerWeekData.h"

#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/modes/EndlessDefines.h"
#include "game/modes/EndlessTable.h"

#include <algorithm>

namespace {

std::string textOf(const rapidjson::Value& object, const char* name)
{
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() && found->value.IsString() ? found->value.GetString() : std::string();
}

} // namespace

TowerWeekData::TowerWeekData() : m_Rank(0), m_Count(0)
{
    VZLeakUtils::share()->addClass("TowerWeekData");
}

TowerWeekData::~TowerWeekData()
{
    VZLeakUtils::share()->removeClass("TowerWeekData");
}

TowerWeekData* TowerWeekData::create(int rank, int count)
{
    return engine::createWithInit<TowerWeekData>(rank, count);
}

bool TowerWeekData::init(int rank, int count)
{
    if (rank < 1 || count < 1) {
        Log::sharedLog()->logInfo(3, "TowerWeekData::create(%d,%d) - no reward for a rank or list below 1.", rank,
                                  count);
        return false;
    }
    rapidjson::Document document;
    if (!readJsonDocument(getEndlessTable(kEndlessMode)->dataFile, true, document) || !document.IsObject()) {
        return false;
    }
    const auto rewards = document.FindMember("Endless_Reward");
    if (rewards == document.MemberEnd() || !rewards->value.IsArray() || rewards->value.Empty()) {
        return false;
    }
    const rapidjson::SizeType size = rewards->value.Size();
    // Element n serves a list of n entries and the last one serves all longer lists: with 10
    // elements, count 4 reads index 3 and count 25 reads index 9. The array is known to be
    // non-empty here, so the index cannot wrap below 0.
    const rapidjson::Value& element = rewards->value[std::min(static_cast<rapidjson::SizeType>(count), size) - 1];
    if (!element.IsObject()) {
        return false;
    }
    // A rank beyond the list counts as its last place: rank 7 of 5 becomes 5.
    m_Rank = std::min(rank, count);
    m_Count = count;
    m_Amount = textOf(element, "amount");
    m_RankRewards = textOf(element, "rankRewards");
    return true;
}

// Ranks past the last piece share it: rank 8 with 5 pieces reads index 4.
std::string TowerWeekData::getWeekRewardData() const
{
    const std::vector<std::string> pieces = split(m_RankRewards, ";");
    return pieces[static_cast<size_t>(std::min(m_Rank, static_cast<int>(pieces.size()))) - 1];
}
