#pragma once

#include "game/shop/chests/VZChestTenTimePresenter.h"
#include "game/shop/chests/VZChestTenTimeView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the ten-draw chest result for UI 62 at the window's centre and ticks its presenter.
class ChestTenTimeUI : public ScreenWrapper<VZChestTenTimeView> {
public:
    static ChestTenTimeUI* create() { return make<ChestTenTimeUI>(); }

    explicit ChestTenTimeUI(VZChestTenTimeView* screen)
        : ScreenWrapper(screen, "ChestTenTimeUI", UIPlacement::Middle)
    {
    }
    void tick(float dt) override { getScreen()->getPresenter()->tick(dt); }
};
