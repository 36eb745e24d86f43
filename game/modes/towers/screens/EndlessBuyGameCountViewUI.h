/*
 * Wraps the buy-a-run popup in a ScreenWrapper; create() goes through the base's make(), and the
 * constructor passes on the popup, its name and centred placement.
 */
#pragma once

#include "game/modes/towers/screens/EndlessBuyGameCountView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the buy-a-run popup for the registry.
class EndlessBuyGameCountViewUI : public ScreenWrapper<EndlessBuyGameCountView> {
public:
    static EndlessBuyGameCountViewUI* create() { return make<EndlessBuyGameCountViewUI>(); }

    explicit EndlessBuyGameCountViewUI(EndlessBuyGameCountView* screen)
        : ScreenWrapper(screen, "EndlessBuyGameCountViewUI", UIPlacement::Centred)
    {
    }
};
