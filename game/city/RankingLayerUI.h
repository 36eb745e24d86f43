/*
 * Adapts RankingLayer to the screen system: make builds the wrapper, which passes the base its
 * name and centred placement.
 */
#pragma once

#include "game/city/RankingLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the leaderboard for UI 200.
class RankingLayerUI : public ScreenWrapper<RankingLayer> {
public:
    static RankingLayerUI* create() { return make<RankingLayerUI>(); }

    explicit RankingLayerUI(RankingLayer* screen)
        : ScreenWrapper(screen, "RankingLayerUI", UIPlacement::Centred)
    {
    }
};
