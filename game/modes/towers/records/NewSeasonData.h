#pragma once

#include "game/modes/towers/records/NewEndlessData.h"

// The season tower's floors: the mode alone selects its tables.
class NewSeasonData : public NewEndlessData {
public:
    NewSeasonData();

    bool init() override;
};
