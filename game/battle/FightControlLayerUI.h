#pragma once

#include "game/battle/FightControlLayer.h"
#include "game/ui/ScreenWrapper.h"

// Carries the battle HUD for UI 0.
class FightControlLayerUI : public ScreenWrapper<FightControlLayer> {
public:
    static FightControlLayerUI* create() { return make<FightControlLayerUI>(); }

    explicit FightControlLayerUI(FightControlLayer* screen)
        : ScreenWrapper(screen, "FightControlLayerUI", UIPlacement::Centred)
    {
    }
};
