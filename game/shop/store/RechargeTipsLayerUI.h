#pragma once

#include "game/shop/store/RechargeTipsLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the top-up prompt for UI 203, centred by its size.
class RechargeTipsLayerUI : public ScreenWrapper<RechargeTipsLayer> {
public:
    static RechargeTipsLayerUI* create() { return make<RechargeTipsLayerUI>(); }

    explicit RechargeTipsLayerUI(RechargeTipsLayer* screen)
        : ScreenWrapper(screen, "RechargeTipsLayerUI", UIPlacement::Centred)
    {
    }
};
