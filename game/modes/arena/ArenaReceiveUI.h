#pragma once

#include "game/modes/arena/ArenaReceive.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the arena screen ArenaReceive for the registry.
class ArenaReceiveUI : public ScreenWrapper<ArenaReceive> {
public:
    static ArenaReceiveUI* create() { return make<ArenaReceiveUI>(); }

    explicit ArenaReceiveUI(ArenaReceive* screen)
        : ScreenWrapper(screen, "ArenaReceiveUI", UIPlacement::Centred)
    {
    }
};
