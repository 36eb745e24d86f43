/*
 * Joins mission id and status, so "4001" with status 2 becomes "4001_2".
 */
#include "game/modes/towers/records/EndlessMissionLocalData.h"

std::string EndlessMissionLocalData::getData() const
{
    return missionId + "_" + std::to_string(status);
}
