/*
 * Wraps the weekly reward popup as a centred screen: create() has the base build the pair, and the
 * constructor only passes on name and placement.
 */
#pragma once

#include "game/modes/towers/screens/EndlessTowerWeekReward.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the weekly rank reward popup for the registry.
class EndlessTowerWeekRewardUI : public ScreenWrapper<EndlessTowerWeekReward> {
public:
    static EndlessTowerWeekRewardUI* create() { return make<EndlessTowerWeekRewardUI>(); }

    explicit EndlessTowerWeekRewardUI(EndlessTowerWeekReward* screen)
        : ScreenWrapper(screen, "EndlessTowerWeekRewardUI", UIPlacement::Centred)
    {
    }
};
