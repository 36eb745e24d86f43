#pragma once

#include "game/modes/arena/ArenaResult.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the arena screen ArenaResult for the registry.
class ArenaResultUI : public ScreenWrapper<ArenaResult> {
public:
    static ArenaResultUI* create() { return make<ArenaResultUI>(); }

    explicit ArenaResultUI(ArenaResult* screen)
        : ScreenWrapper(screen, "ArenaResultUI", UIPlacement::Centred)
    {
    }
};
