/*
 * Wraps the chest-opening screen through the shared ScreenWrapper template, handing it the screen,
 * the wrapper's name and a centred placement.
 */
#pragma once

#include "game/modes/towers/screens/EndlessOpenChest.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the endless chest opening for the registry.
class EndlessOpenChestUI : public ScreenWrapper<EndlessOpenChest> {
public:
    static EndlessOpenChestUI* create() { return make<EndlessOpenChestUI>(); }

    explicit EndlessOpenChestUI(EndlessOpenChest* screen)
        : ScreenWrapper(screen, "EndlessOpenChestUI", UIPlacement::Centred)
    {
    }
};
