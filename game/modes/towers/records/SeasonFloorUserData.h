#pragma once

#include "game/modes/towers/records/EndlessFloorUserData.h"

// The season tower's floor store; its table comes with the mode.
class SeasonFloorUserData : public EndlessFloorUserData {
public:
    SeasonFloorUserData();

    bool init() override;
};
