/*
 * Compares a time with a season's limits and extracts its start date.
 */
#include "game/modes/towers/records/SeasonDataItem.h"

bool SeasonDataItem::isBetween(long long time) const
{
    return startTime <= time && time <= endTime;
}

std::string SeasonDataItem::getStartDate() const
{
    // Without a blank, find() returns npos and substr() yields the whole text.
    return start.substr(0, start.find(' '));
}
