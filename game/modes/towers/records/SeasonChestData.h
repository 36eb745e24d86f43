#pragma once

#include "game/modes/towers/records/EndlessChestData.h"

// The season tower's chest catalogue: the mode selects its data file.
class SeasonChestData : public EndlessChestData {
public:
    SeasonChestData();

    bool init() override;
};
