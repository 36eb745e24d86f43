/*
 * Packs a floor and a score into one int and takes such an int apart again, keeping the last
 * accepted pair in the object. Both directions refuse negative input before touching the fields,
 * so a failed call leaves the earlier pair readable.
 */
#include "game/modes/towers/records/SeasonScore.h"

#include "engine/base/String.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"

#include <algorithm>

SeasonScore::SeasonScore()
{
    VZLeakUtils::share()->addClass("SeasonScore");
}

SeasonScore::~SeasonScore()
{
    VZLeakUtils::share()->removeClass("SeasonScore");
}

int SeasonScore::initFromClient(int floor, int score, bool log)
{
    if (floor < 0 || score < 0) {
        return 0;
    }
    // The caps keep the sum inside a signed int: 511 x 4194304 + 4194303 is exactly 2147483647.
    m_floorId = std::min(floor, kMaxFloor);
    m_score = std::min(score, kMaxScore);
    const int packed = m_floorId * kFloorFactor + m_score;
    if (log) {
        Log::sharedLog()->logInfo(3, "Floor:%d,Score:%d ------>Server:%d", m_floorId, m_score, packed);
    }
    return packed;
}

bool SeasonScore::initFromServer(int value, bool log)
{
    if (value < 0) {
        Log::sharedLog()->logInfo(3, "SeasonScore::initFromServer(%d) -- error.", value);
        return false;
    }
    // Undoes the packing: 12583012 / 4194304 gives floor 3, and the remainder is score 100.
    m_floorId = (value / kFloorFactor) & kMaxFloor;
    m_score = value % kFloorFactor;
    if (log) {
        Log::sharedLog()->logInfo(3, "Server:%d------>Floor:%d,Score:%d", value, m_floorId, m_score);
    }
    return true;
}

bool SeasonScore::initFromServer(const engine::String* value, bool log)
{
    return value && initFromServer(value->intValue(), log);
}
