/*
 * Answers questions about one floor record and changes it in memory only; a new status reaches the
 * table when the record is passed to the floor store's saveFloor. Mission types are not part of
 * the record but are looked up by floor and mission id in the mode's floor list.
 */
#include "game/modes/towers/records/EndlessFloorLocalData.h"

#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/NewEndlessData.h"

int EndlessFloorLocalData::getMissionType(const std::string& missionId, int mode) const
{
    const NewEndlessData* floors = getEndlessFloorData(mode);
    return floors ? floors->getMissionType(floor, missionId) : kEndlessMissionNormal;
}

bool EndlessFloorLocalData::setMissionStatus(const std::string& missionId, int status)
{
    for (EndlessMissionLocalData& mission : missions) {
        if (mission.missionId == missionId) {
            mission.status = status;
            return true;
        }
    }
    return false;
}

bool EndlessFloorLocalData::isBossPassed(int mode) const
{
    for (const EndlessMissionLocalData& mission : missions) {
        // The status is tested first, so the floor list is searched only for won missions.
        if (mission.status == kEndlessMissionWon && isEndlessMissionBossType(getMissionType(mission.missionId, mode))) {
            return true;
        }
    }
    return false;
}

bool EndlessFloorLocalData::isMossionStarted() const
{
    for (const EndlessMissionLocalData& mission : missions) {
        // Relies on the enum order: lost (2) and won (3) lie above not played (1).
        if (mission.status > kEndlessMissionNotPlayed) {
            return true;
        }
    }
    return false;
}
