/*
 * Binds the notice screen to the shared wrapper, which gets its name and shifted placement from
 * the constructor here.
 */
#pragma once

#include "game/shop/activities/ActivityLayer2.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the notice board for UI 309.
class ActivityLayerUI2 : public ScreenWrapper<ActivityLayer2> {
public:
    static ActivityLayerUI2* create() { return make<ActivityLayerUI2>(); }

    explicit ActivityLayerUI2(ActivityLayer2* screen)
        : ScreenWrapper(screen, "ActivityLayerUI2", UIPlacement::Shifted)
    {
    }
};
