#pragma once

#include "game/modes/arena/ArenaMain.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the arena screen ArenaMain for the registry.
class ArenaMainUI : public ScreenWrapper<ArenaMain> {
public:
    static ArenaMainUI* create() { return make<ArenaMainUI>(); }

    explicit ArenaMainUI(ArenaMain* screen)
        : ScreenWrapper(screen, "ArenaMainUI", UIPlacement::Centred)
    {
    }
};
