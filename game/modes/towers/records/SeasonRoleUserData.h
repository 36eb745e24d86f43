#pragma once

#include "game/modes/towers/records/EndlessRoleUserData.h"

// The season tower's hero store: no inspire bonus.
class SeasonRoleUserData : public EndlessRoleUserData {
public:
    SeasonRoleUserData();

    bool init() override;
    void checkItem(EndlessHeroLocalData& hero) override;
};
