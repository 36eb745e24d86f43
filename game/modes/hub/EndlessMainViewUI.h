#pragma once

#include "game/modes/hub/EndlessMainView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the tower and arena hub for the registry.
class EndlessMainViewUI : public ScreenWrapper<EndlessMainView> {
public:
    static EndlessMainViewUI* create() { return make<EndlessMainViewUI>(); }

    explicit EndlessMainViewUI(EndlessMainView* screen)
        : ScreenWrapper(screen, "EndlessMainViewUI", UIPlacement::Centred)
    {
    }
};
