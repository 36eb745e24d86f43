#pragma once

#include "game/city/GuideMessageLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the tutorial dialogue (UI 400), which covers the window itself.
class GuideMessageLayerUI : public ScreenWrapper<GuideMessageLayer> {
public:
    static GuideMessageLayerUI* create() { return make<GuideMessageLayerUI>(); }

    explicit GuideMessageLayerUI(GuideMessageLayer* screen)
        : ScreenWrapper(screen, "GuideMessageLayerUI", UIPlacement::Own)
    {
    }
};
