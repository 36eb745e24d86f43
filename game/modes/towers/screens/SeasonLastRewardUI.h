#pragma once

#include "game/modes/towers/screens/SeasonLastReward.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the last season's reward popup for the registry.
class SeasonLastRewardUI : public ScreenWrapper<SeasonLastReward> {
public:
    static SeasonLastRewardUI* create() { return make<SeasonLastRewardUI>(); }

    explicit SeasonLastRewardUI(SeasonLastReward* screen)
        : ScreenWrapper(screen, "SeasonLastRewardUI", UIPlacement::Centred)
    {
    }
};
