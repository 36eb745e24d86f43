#pragma once

#include "game/shop/offers/FreeRewardLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the app-install offers screen for UI 228 and ticks it.
class FreeRewardLayerUI : public ScreenWrapper<FreeRewardLayer> {
public:
    static FreeRewardLayerUI* create() { return make<FreeRewardLayerUI>(); }

    explicit FreeRewardLayerUI(FreeRewardLayer* screen)
        : ScreenWrapper(screen, "FreeRewardLayerUI", UIPlacement::Middle)
    {
    }

    void tick(float dt) override { getScreen()->tick(dt); }
};
