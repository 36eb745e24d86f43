#pragma once

#include "game/modes/arena/ArenaShop.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the arena screen ArenaShop for the registry.
class ArenaShopUI : public ScreenWrapper<ArenaShop> {
public:
    static ArenaShopUI* create() { return make<ArenaShopUI>(); }

    explicit ArenaShopUI(ArenaShop* screen)
        : ScreenWrapper(screen, "ArenaShopUI", UIPlacement::Centred)
    {
    }
};
