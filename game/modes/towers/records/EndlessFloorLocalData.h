#pragma once

#include "game/modes/towers/records/EndlessMissionLocalData.h"

#include <string>
#include <vector>

// The open floor of a run: the floor id (counted from 0; the player sees floor + 1) and its
// missions in slot order. A copy is handed out and saved back whole.
struct EndlessFloorLocalData {
    int floor = 0;
    std::vector<EndlessMissionLocalData> missions;

    // The mission's type on this floor in the mode's floor list; Normal (0) when unknown.
    int getMissionType(const std::string& missionId, int mode) const;
    // Sets the status of the first mission with the id, in memory; false when none has it.
    bool setMissionStatus(const std::string& missionId, int status);
    // A won mission of boss type.
    bool isBossPassed(int mode) const;
    // Some mission was played (won or lost).
    bool isMossionStarted() const;
};
