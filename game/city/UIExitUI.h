/*
 * Adapts UIExit to the screen system: make builds the wrapper, which passes the base its name and
 * Middle placement.
 */
#pragma once

#include "game/city/UIExit.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the exit dialog for UI 222.
class UIExitUI : public ScreenWrapper<UIExit> {
public:
    static UIExitUI* create() { return make<UIExitUI>(); }

    explicit UIExitUI(UIExit* screen)
        : ScreenWrapper(screen, "UIExitUI", UIPlacement::Middle)
    {
    }
};
