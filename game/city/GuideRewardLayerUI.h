#pragma once

#include "game/city/GuideRewardLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the tutorial reward screen (UI 401), which covers the window itself.
class GuideRewardLayerUI : public ScreenWrapper<GuideRewardLayer> {
public:
    static GuideRewardLayerUI* create() { return make<GuideRewardLayerUI>(); }

    explicit GuideRewardLayerUI(GuideRewardLayer* screen)
        : ScreenWrapper(screen, "GuideRewardLayerUI", UIPlacement::Own)
    {
    }
};
