#pragma once

#include "game/modes/towers/screens/EndlessTowerMain.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the endless tower's floor screen for the registry.
class EndlessTowerMainUI : public ScreenWrapper<EndlessTowerMain> {
public:
    static EndlessTowerMainUI* create() { return make<EndlessTowerMainUI>(); }

    explicit EndlessTowerMainUI(EndlessTowerMain* screen)
        : ScreenWrapper(screen, "EndlessTowerMainUI", UIPlacement::Centred)
    {
    }
};
