#pragma once

#include "game/modes/towers/screens/SeasonRankingLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the season tower's leaderboard; its countdown is refreshed on every tick.
class SeasonRankingLayerUI : public ScreenWrapper<SeasonRankingLayer> {
public:
    static SeasonRankingLayerUI* create() { return make<SeasonRankingLayerUI>(); }

    explicit SeasonRankingLayerUI(SeasonRankingLayer* screen)
        : ScreenWrapper(screen, "SeasonRankingLayerUI", UIPlacement::Centred)
    {
    }

    void tick(float) override { getScreen()->UpdateGameResultTime(); }
};
