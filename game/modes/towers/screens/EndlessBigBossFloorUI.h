#pragma once

#include "game/modes/towers/screens/EndlessFloorUI.h"

// The season tower's panel of a floor whose strongest mission is a Big Boss: one slot, "A".
class EndlessBigBossFloorUI : public EndlessFloorUI {
public:
    static EndlessBigBossFloorUI* create(int mode);

    EndlessBigBossFloorUI();
    bool init() override;

    std::string getJsonName(int mode) const override;
    int getFloorCount() const override { return 1; }
};
