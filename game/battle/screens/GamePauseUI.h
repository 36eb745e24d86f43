#pragma once

#include "game/battle/screens/VZGamePauseView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the pause screen for UI 80 at the window's centre.
class GamePauseUI : public ScreenWrapper<VZGamePauseView> {
public:
    static GamePauseUI* create() { return make<GamePauseUI>(); }

    explicit GamePauseUI(VZGamePauseView* screen)
        : ScreenWrapper(screen, "GamePauseUI", UIPlacement::Middle)
    {
    }
};
