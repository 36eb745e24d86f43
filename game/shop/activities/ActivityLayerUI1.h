#pragma once

#include "game/shop/activities/ActivityLayer1.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the welfare screen for UI 310 and keeps its task tab's reset countdown current.
class ActivityLayerUI1 : public ScreenWrapper<ActivityLayer1> {
public:
    static ActivityLayerUI1* create() { return make<ActivityLayerUI1>(); }

    explicit ActivityLayerUI1(ActivityLayer1* screen)
        : ScreenWrapper(screen, "ActivityLayerUI1", UIPlacement::Shifted)
    {
    }

    // The minutes left until 00:00 of the server clock, as "<重置> HHh MMm".
    void tick(float dt) override;
};
