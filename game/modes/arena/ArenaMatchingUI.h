#pragma once

#include "game/modes/arena/ArenaMatching.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the arena's matching screen for the registry and runs its per-frame hook.
class ArenaMatchingUI : public ScreenWrapper<ArenaMatching> {
public:
    static ArenaMatchingUI* create() { return make<ArenaMatchingUI>(); }

    explicit ArenaMatchingUI(ArenaMatching* screen)
        : ScreenWrapper(screen, "ArenaMatchingUI", UIPlacement::Centred)
    {
    }

    void tick(float dt) override { getScreen()->tick(dt); }
};
