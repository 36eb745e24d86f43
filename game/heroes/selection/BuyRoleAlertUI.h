#pragma once

#include "game/heroes/selection/VZBuyRoleAlertPresenter.h"
#include "game/heroes/selection/VZBuyRoleAlertView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the buy-or-try alert for UI 84 at the window's centre and ticks its presenter.
class BuyRoleAlertUI : public ScreenWrapper<VZBuyRoleAlertView> {
public:
    static BuyRoleAlertUI* create() { return make<BuyRoleAlertUI>(); }

    explicit BuyRoleAlertUI(VZBuyRoleAlertView* screen)
        : ScreenWrapper(screen, "BuyRoleAlertUI", UIPlacement::Middle)
    {
    }

    void tick(float dt) override { getScreen()->getPresenter()->tick(dt); }
};
