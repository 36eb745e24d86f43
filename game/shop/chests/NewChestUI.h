#pragma once

#include "game/shop/chests/NewChestView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the chest shop for UI 60 at the window's centre.
class NewChestUI : public ScreenWrapper<NewChestView> {
public:
    static NewChestUI* create() { return make<NewChestUI>(); }

    explicit NewChestUI(NewChestView* screen)
        : ScreenWrapper(screen, "NewChestUI", UIPlacement::Middle)
    {
    }
};
