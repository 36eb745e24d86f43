#pragma once

#include "game/city/VZMainUIMenu.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the main menu for UI 3 and runs its per-frame tick.
class VZMainUIMenuUI : public ScreenWrapper<VZMainUIMenu> {
public:
    static VZMainUIMenuUI* create() { return make<VZMainUIMenuUI>(); }

    explicit VZMainUIMenuUI(VZMainUIMenu* screen)
        : ScreenWrapper(screen, "VZMainUIMenuUI", UIPlacement::Centred)
    {
    }

    void tick(float dt) override { getScreen()->tick(dt); }
};
