#pragma once

#include "game/shop/chests/VZChestOneTimePresenter.h"
#include "game/shop/chests/VZChestOneTimeView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the one-draw chest result for UI 61 at the window's centre and ticks its presenter.
class ChestOneTimeUI : public ScreenWrapper<VZChestOneTimeView> {
public:
    static ChestOneTimeUI* create() { return make<ChestOneTimeUI>(); }

    explicit ChestOneTimeUI(VZChestOneTimeView* screen)
        : ScreenWrapper(screen, "ChestOneTimeUI", UIPlacement::Middle)
    {
    }
    void tick(float dt) override { getScreen()->getPresenter()->tick(dt); }
};
