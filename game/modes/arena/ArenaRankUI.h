#pragma once

#include "game/modes/arena/ArenaRank.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the arena screen ArenaRank for the registry.
class ArenaRankUI : public ScreenWrapper<ArenaRank> {
public:
    static ArenaRankUI* create() { return make<ArenaRankUI>(); }

    explicit ArenaRankUI(ArenaRank* screen)
        : ScreenWrapper(screen, "ArenaRankUI", UIPlacement::Centred)
    {
    }
};
