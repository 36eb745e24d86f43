#pragma once

#include "game/modes/towers/records/EndlessChestUserData.h"

// The season tower's chest bag: it has a limit, and while it is full no chest drops.
class SeasonChestUserData : public EndlessChestUserData {
public:
    SeasonChestUserData();

    bool init() override;
    // "chest_amount", "amount" of the season data file, default 1000, read once.
    int getMaxCount() override;
    // Sets the drop flag to checkDropChestStatus(); the root scene calls it when a battle starts
    // loading.
    void checkDropChest(const std::string& caller) override;
    // The bag holds fewer chests than its limit.
    bool checkDropChestStatus();

private:
    int m_maxCount = -1;
};
