#pragma once

#include "game/modes/towers/screens/TowerRankingLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the endless tower's leaderboard; its countdown is refreshed on every tick.
class TowerRankingLayerUI : public ScreenWrapper<TowerRankingLayer> {
public:
    static TowerRankingLayerUI* create() { return make<TowerRankingLayerUI>(); }

    explicit TowerRankingLayerUI(TowerRankingLayer* screen)
        : ScreenWrapper(screen, "TowerRankingLayerUI", UIPlacement::Centred)
    {
    }

    void tick(float) override { getScreen()->UpdateGameResultTime(); }
};
