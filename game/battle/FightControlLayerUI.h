/*
 * Hosts the battle HUD in a centred wrapper and passes each tick on to it, so the HUD's own timing
 * runs from the wrapper's.
 */
#pragma once

#include "game/battle/FightControlLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the battle HUD for UI 0 and ticks it.
class FightControlLayerUI : public ScreenWrapper<FightControlLayer> {
public:
    static FightControlLayerUI* create() { return make<FightControlLayerUI>(); }

    explicit FightControlLayerUI(FightControlLayer* screen)
        : ScreenWrapper(screen, "FightControlLayerUI", UIPlacement::Centred)
    {
    }

    void tick(float dt) override { getScreen()->tick(dt); }
};
