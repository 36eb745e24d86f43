/*
 * Adapts ShareLayer to the screen system: make builds the wrapper, which passes the base its name
 * and centred placement.
 */
#pragma once

#include "game/city/ShareLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the share dialog for UI 201.
class ShareLayerUI : public ScreenWrapper<ShareLayer> {
public:
    static ShareLayerUI* create() { return make<ShareLayerUI>(); }

    explicit ShareLayerUI(ShareLayer* screen)
        : ScreenWrapper(screen, "ShareLayerUI", UIPlacement::Centred)
    {
    }
};
