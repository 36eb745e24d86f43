#pragma once

#include "game/modes/EndlessFloorLocalData.h"
#include "game/modes/EndlessFloorUserData.h"
#include "game/modes/NewEndlessData.h"
#include "game/modes/NewEndlessFloorData.h"

#include <gtest/gtest.h>

#include <vector>

namespace towertest {

// Opens the mode's floor with its first missions (one per status; missing ones stay empty), then
// gives them the statuses in slot order.
inline EndlessFloorLocalData openFloor(int mode, int floorId, const std::vector<int>& statuses)
{
    EndlessFloorUserData* store = getEndlessFloorUserData(mode);
    NewEndlessFloorData* floor = getEndlessFloorData(mode)->getFloor(floorId);
    EXPECT_NE(floor, nullptr);
    std::vector<NewEndlessMissionData> all = floor->getAllMission();
    all.resize(statuses.size());
    EXPECT_TRUE(store->openFloor(floor, all));
    EndlessFloorLocalData record = store->getData();
    for (size_t i = 0; i < statuses.size(); ++i) {
        record.missions[i].status = statuses[i];
    }
    EXPECT_TRUE(store->saveFloor(record));
    return record;
}

} // namespace towertest
