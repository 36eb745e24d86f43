#pragma once

#include "game/shop/store/CDKLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the gift-code dialog for UI 202, centred by its size.
class CDKLayerUI : public ScreenWrapper<CDKLayer> {
public:
    static CDKLayerUI* create() { return make<CDKLayerUI>(); }

    explicit CDKLayerUI(CDKLayer* screen)
        : ScreenWrapper(screen, "CDKLayerUI", UIPlacement::Centred)
    {
    }
};
