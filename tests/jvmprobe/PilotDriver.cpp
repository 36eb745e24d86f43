/*
 * Takes a missing or unstarted mission as no battle, and restarts the drand48 family's sequence
 * from one fixed seed on each check until a battle runs.
 */
#include "tests/jvmprobe/PilotDriver.h"

#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"

#include <cstdlib>

namespace jvmprobe {

namespace {

const long kSeed = 20261227;

} // namespace

VZMissionManager* runningBattle()
{
    VZMission* mission = VZMission::currentMission();
    return mission && mission->isStarted() ? mission->getMissionManager() : nullptr;
}

bool seededUntilRunning()
{
    if (runningBattle()) {
        return true;
    }
    srand48(kSeed);
    return false;
}

} // namespace jvmprobe
