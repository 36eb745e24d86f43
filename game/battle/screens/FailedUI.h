#pragma once

#include "game/battle/screens/VZFailedPresenter.h"
#include "game/battle/screens/VZFailedView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the fail screen for UI 40 at the window's centre and ticks its presenter.
class FailedUI : public ScreenWrapper<VZFailedView> {
public:
    static FailedUI* create() { return make<FailedUI>(); }

    explicit FailedUI(VZFailedView* screen)
        : ScreenWrapper(screen, "FailedUI", UIPlacement::Middle)
    {
    }

    void tick(float dt) override { getScreen()->getPresenter()->tick(dt); }
    // A settled battle's screen: the back key neither closes it nor pauses the battle below.
    bool supportBackKey() override { return false; }
};
