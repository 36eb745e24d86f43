/*
 * Wraps the run-end popup in a centred screen object, leaving its creation to the make helper of
 * the shared wrapper.
 */
#pragma once

#include "game/modes/towers/screens/TowerEndShowChestView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the run-end popup for the registry.
class TowerEndShowChestViewUI : public ScreenWrapper<TowerEndShowChestView> {
public:
    static TowerEndShowChestViewUI* create() { return make<TowerEndShowChestViewUI>(); }

    explicit TowerEndShowChestViewUI(TowerEndShowChestView* screen)
        : ScreenWrapper(screen, "TowerEndShowChestViewUI", UIPlacement::Centred)
    {
    }
};
