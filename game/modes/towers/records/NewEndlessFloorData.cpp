/*
 * Turns one chapter row into a floor and draws at random which of its missions are offered.
 * initWith() must come first, since it fills the mission list and the weight text that the other
 * methods use. getMissionCount() makes the roll and getMissionCountForRoll() maps it to a count
 * without any randomness of its own. getMissionList() takes a count, picks that selection and
 * shuffles it with randomMissionList().
 */
#include "game/modes/towers/records/NewEndlessFloorData.h"

#include "game/common/Log.h"
#include "game/common/RandomUtils.h"
#include "game/common/SqlTable.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/modes/towers/records/EndlessDefines.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string maskText(const std::vector<int>& mask)
{
    std::string text;
    for (int entry : mask) {
        text += std::to_string(entry) + ",";
    }
    return text;
}

std::string idsText(const std::vector<NewEndlessMissionData>& missions)
{
    std::string text;
    for (const NewEndlessMissionData& mission : missions) {
        text += mission.missionId + ",";
    }
    return text;
}

} // namespace

NewEndlessFloorData::NewEndlessFloorData()
{
    VZLeakUtils::share()->addClass("NewEndlessFloorData");
}

NewEndlessFloorData::~NewEndlessFloorData()
{
    VZLeakUtils::share()->removeClass("NewEndlessFloorData");
}

NewEndlessFloorData* NewEndlessFloorData::create()
{
    return engine::createWithInit<NewEndlessFloorData>();
}

bool NewEndlessFloorData::init()
{
    return true;
}

bool NewEndlessFloorData::initWith(char** cells, int& column, int floorId, bool log)
{
    m_floorId = floorId;
    m_name = SqlTable::text(cells, column);
    // Ids and types pair up by position, and a missing type becomes 0: ids "7;8;9" with types
    // "1;2" give mission 9 the type 0.
    const std::vector<std::string> ids = split(SqlTable::text(cells, column + 1), ";");
    const std::vector<std::string> types = split(SqlTable::text(cells, column + 2), ";");
    m_data = SqlTable::text(cells, column + 3);
    // The cursor moves on even when the floor turns out to have no missions and the result is
    // false.
    column += 4;
    m_missions.clear();
    for (size_t k = 0; k < ids.size(); ++k) {
        // An empty id is skipped while k still advances, so the ids after it keep their own types.
        if (!ids[k].empty()) {
            m_missions.push_back({ids[k], k < types.size() ? std::atoi(types[k].c_str()) : 0});
        }
    }
    if (log) {
        Log::sharedLog()->logInfo(3, "Floor index:%d,missions:%s", m_floorId, idsText(m_missions).c_str());
    }
    return !m_missions.empty();
}

int NewEndlessFloorData::getMissionType(const std::string& missionId) const
{
    for (const NewEndlessMissionData& mission : m_missions) {
        if (mission.missionId == missionId) {
            return mission.type;
        }
    }
    return kEndlessMissionNormal;
}

int NewEndlessFloorData::getMissionMaxType() const
{
    // Starting at 0 gives the result for an empty list.
    int highest = 0;
    for (const NewEndlessMissionData& mission : m_missions) {
        highest = std::max(highest, mission.type);
    }
    return highest;
}

int NewEndlessFloorData::getMissionCount(bool) const
{
    // With a single weight nothing is drawn; the roll of 0 then serves just for the log line.
    const bool single = split(m_data, ";").size() == 1;
    const int roll = single ? 0 : randomBetween(1, 100);
    const int count = single ? 1 : getMissionCountForRoll(roll);
    Log::sharedLog()->logInfo(3, "NewEndlessFloorData::getMissionCount(%d),random pro:%d,count:%d", m_floorId, roll,
                              count);
    return count;
}

int NewEndlessFloorData::getMissionCountForRoll(int roll) const
{
    const std::vector<std::string> pieces = split(m_data, ";");
    if (pieces.size() == 1) {
        return 1;
    }
    int sum = 0;
    int position = 0;
    for (const std::string& piece : pieces) {
        // An empty piece does not advance position, so a doubled ";" does not shift the counts
        // that follow.
        if (piece.empty()) {
            continue;
        }
        ++position;
        // The weights add up to thresholds. With "50;30;20" a roll up to 50 gives 2, 51 to 80
        // gives 3 and 81 to 100 gives 4, each limited to the number of missions on the floor.
        sum += std::atoi(piece.c_str());
        if (sum >= roll) {
            return std::min(position + 1, static_cast<int>(m_missions.size()));
        }
    }
    // Reached when the weights add up to less than the roll, as with "30;20" and a roll of 51.
    return 2;
}

std::vector<NewEndlessMissionData> NewEndlessFloorData::getMissionList(int count, bool log) const
{
    std::vector<NewEndlessMissionData> chosen;
    std::vector<NewEndlessMissionData> candidates;
    // Boss missions go straight into the result; the others have to pass the draw below.
    for (const NewEndlessMissionData& mission : m_missions) {
        (isEndlessMissionBossType(mission.type) ? chosen : candidates).push_back(mission);
    }
    // With nothing to draw from, the boss missions are returned in row order, without a shuffle.
    if (candidates.empty()) {
        return chosen;
    }
    if (log) {
        Log::sharedLog()->logInfo(3, "mask: %d of %d", count - 1, static_cast<int>(candidates.size()));
    }
    // The mask runs parallel to candidates, and a 1 marks a picked one. With one boss mission,
    // four others and a count of 3, two are picked and the list holds three.
    const std::vector<int> mask = randomPickMask(candidates.size(), count - 1);
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (mask[i] == 1) {
            chosen.push_back(candidates[i]);
        }
    }
    if (log) {
        Log::sharedLog()->logInfo(3, "random mask:%s, missions:%s", maskText(mask).c_str(), idsText(chosen).c_str());
    }
    // The boss missions were added first, so without this shuffle they would stay at the front.
    randomMissionList(chosen);
    Log::sharedLog()->logInfo(3, "NewEndlessFloorData::getMissionList(), random floor(%d) id:%s", m_floorId,
                              idsText(chosen).c_str());
    return chosen;
}

void randomMissionList(std::vector<NewEndlessMissionData>& list)
{
    // Shuffles positions instead of missions, because randomList() is given numbers, and then
    // copies the missions in that order: {2, 0, 1} turns a, b, c into c, a, b.
    std::vector<int> order(list.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    randomList(order);
    std::vector<NewEndlessMissionData> shuffled;
    for (int index : order) {
        shuffled.push_back(list[static_cast<size_t>(index)]);
    }
    list = shuffled;
}
