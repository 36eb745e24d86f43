/*
 * Binds the events screen to the shared wrapper, handing it the name and the shifted placement
 * when it is constructed.
 */
#pragma once

#include "game/shop/activities/ActivityLayer3.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the events screen for UI 308.
class ActivityLayerUI3 : public ScreenWrapper<ActivityLayer3> {
public:
    static ActivityLayerUI3* create() { return make<ActivityLayerUI3>(); }

    explicit ActivityLayerUI3(ActivityLayer3* screen)
        : ScreenWrapper(screen, "ActivityLayerUI3", UIPlacement::Shifted)
    {
    }
};
