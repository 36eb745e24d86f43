/*
 * Wraps the season chest opening as a centred screen; the base builds the pair, and the
 * constructor supplies only name and placement.
 */
#pragma once

#include "game/modes/towers/screens/SeasonOpenChest.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the season chest opening for the registry.
class SeasonOpenChestUI : public ScreenWrapper<SeasonOpenChest> {
public:
    static SeasonOpenChestUI* create() { return make<SeasonOpenChestUI>(); }

    explicit SeasonOpenChestUI(SeasonOpenChest* screen)
        : ScreenWrapper(screen, "SeasonOpenChestUI", UIPlacement::Centred)
    {
    }
};
