#pragma once

#include "game/modes/arena/ArenaAddTurn.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the arena screen ArenaAddTurn for the registry.
class ArenaAddTurnUI : public ScreenWrapper<ArenaAddTurn> {
public:
    static ArenaAddTurnUI* create() { return make<ArenaAddTurnUI>(); }

    explicit ArenaAddTurnUI(ArenaAddTurn* screen)
        : ScreenWrapper(screen, "ArenaAddTurnUI", UIPlacement::Centred)
    {
    }
};
