#pragma once

#include "game/modes/towers/screens/EndlessInspireView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the endless run's inspire offer for the registry.
class EndlessInspireViewUI : public ScreenWrapper<EndlessInspireView> {
public:
    static EndlessInspireViewUI* create() { return make<EndlessInspireViewUI>(); }

    explicit EndlessInspireViewUI(EndlessInspireView* screen)
        : ScreenWrapper(screen, "EndlessInspireViewUI", UIPlacement::Centred)
    {
    }
};
