#pragma once

#include "game/shop/chests/LotteryLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the lucky wheel for UI 215, centred in the window.
class LotteryLayerUI : public ScreenWrapper<LotteryLayer> {
public:
    static LotteryLayerUI* create() { return make<LotteryLayerUI>(); }

    explicit LotteryLayerUI(LotteryLayer* screen)
        : ScreenWrapper(screen, "LotteryLayerUI", UIPlacement::Centred)
    {
    }
};
