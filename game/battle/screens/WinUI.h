#pragma once

#include "game/battle/screens/VZWinPresenter.h"
#include "game/battle/screens/VZWinView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the win screen for UI 41 at the window's centre and ticks its presenter.
class WinUI : public ScreenWrapper<VZWinView> {
public:
    static WinUI* create() { return make<WinUI>(); }

    explicit WinUI(VZWinView* screen)
        : ScreenWrapper(screen, "WinUI", UIPlacement::Middle)
    {
    }

    void tick(float dt) override { getScreen()->getPresenter()->tick(dt); }
    // A settled battle's screen: the back key neither closes it nor pauses the battle below.
    bool supportBackKey() override { return false; }
};
