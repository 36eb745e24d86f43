/*
 * Picks the reward entry for a friends list size and then the piece for a rank within it. init
 * validates the input, reads the data file and fills the fields only once every check has passed;
 * getWeekRewardData later splits the stored text on demand.
 */
#include "game/modes/towers/records/TowerWeekData.h"

#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessTable.h"

#include <algorithm>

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
    if (!readJsonDocument(getEndlessTable(kEndlessMode)->dataFile, true, document)) {
        return false;
    }
    const rapidjson::Value* rewards = jsonArray(document, "Endless_Reward");
    if (!rewards || rewards->Empty()) {
        return false;
    }
    // Lists longer than the table share its last element: with 10 elements, count 3 reads index 2
    // and count 25 reads index 9. The earlier check for count below 1 keeps the index from going
    // under 0.
    const rapidjson::Value& element = (*rewards)[std::min(static_cast<rapidjson::SizeType>(count), rewards->Size()) - 1];
    if (!element.IsObject()) {
        return false;
    }
    // A rank cannot exceed the list size: rank 7 in a list of 5 is kept as 5.
    m_Rank = std::min(rank, count);
    m_Count = count;
    m_Amount = jsonText(element, "amount");
    m_RankRewards = jsonText(element, "rankRewards");
    return true;
}

std::string TowerWeekData::getWeekRewardData() const
{
    const std::vector<std::string> pieces = split(m_RankRewards, ";");
    // With "30;20;10", rank 2 gives "20" and rank 5 gives "10".
    return pieces[static_cast<size_t>(std::min(m_Rank, static_cast<int>(pieces.size()))) - 1];
}
