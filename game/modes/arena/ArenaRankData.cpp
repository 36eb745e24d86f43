/*
 * Builds rank-list rows that start at rank -10 and report to VZLeakUtils under one class name.
 */
#include "game/modes/arena/ArenaRankData.h"

#include "game/common/VZLeakUtils.h"

ArenaRankData::ArenaRankData() : m_Rank(-10), m_FightNum(0), m_Score(0)
{
    VZLeakUtils::share()->addClass("ArenaRankData");
}

ArenaRankData::~ArenaRankData()
{
    VZLeakUtils::share()->removeClass("ArenaRankData");
}

ArenaRankData* ArenaRankData::create()
{
    return engine::createWithInit<ArenaRankData>();
}
