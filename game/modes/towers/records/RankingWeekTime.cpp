/*
 * Registers each object with VZLeakUtils and removes it again; derived classes set the countdown.
 */
#include "game/modes/towers/records/RankingWeekTime.h"

#include "game/common/VZLeakUtils.h"

RankingWeekTime::RankingWeekTime()
{
    VZLeakUtils::share()->addClass("RankingWeekTime");
}

RankingWeekTime::~RankingWeekTime()
{
    VZLeakUtils::share()->removeClass("RankingWeekTime");
}
