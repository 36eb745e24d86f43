#pragma once

#include "game/city/VZGuideFunctionView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the new-function popup (UI 82) at the window's centre.
class GuideFunctionUI : public ScreenWrapper<VZGuideFunctionView> {
public:
    static GuideFunctionUI* create() { return make<GuideFunctionUI>(); }

    explicit GuideFunctionUI(VZGuideFunctionView* screen)
        : ScreenWrapper(screen, "GuideFunctionUI", UIPlacement::Middle)
    {
    }
};
