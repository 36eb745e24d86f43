#pragma once

#include "game/battle/coop/VZBluethRoomView.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries its co-op panel at the window's centre.
class BluethRoomUI : public ScreenWrapper<VZBluethRoomView> {
public:
    static BluethRoomUI* create() { return make<BluethRoomUI>(); }

    explicit BluethRoomUI(VZBluethRoomView* screen)
        : ScreenWrapper(screen, "BluethRoomUI", UIPlacement::Middle)
    {
    }
};
