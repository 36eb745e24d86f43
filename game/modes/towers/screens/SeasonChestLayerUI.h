#pragma once

#include "game/modes/towers/screens/SeasonChestLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the season chest bag; its key countdown advances on every tick.
class SeasonChestLayerUI : public ScreenWrapper<SeasonChestLayer> {
public:
    static SeasonChestLayerUI* create() { return make<SeasonChestLayerUI>(); }

    explicit SeasonChestLayerUI(SeasonChestLayer* screen)
        : ScreenWrapper(screen, "SeasonChestLayerUI", UIPlacement::Centred)
    {
    }

    void tick(float dt) override { getScreen()->tick(dt); }
};
