#pragma once

#include "game/modes/towers/screens/SeasonTowerEnterView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the season tower's entry screen for the registry.
class SeasonTowerEnterViewUI : public ScreenWrapper<SeasonTowerEnterView> {
public:
    static SeasonTowerEnterViewUI* create() { return make<SeasonTowerEnterViewUI>(); }

    explicit SeasonTowerEnterViewUI(SeasonTowerEnterView* screen)
        : ScreenWrapper(screen, "SeasonTowerEnterViewUI", UIPlacement::Centred)
    {
    }
};
