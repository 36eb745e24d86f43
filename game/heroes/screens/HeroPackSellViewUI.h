/*
 * Wraps a finished bulk sale layer for display, with make() doing the construction and the
 * constructor fixing its name and centred placement.
 */
#pragma once

#include "game/heroes/screens/HeroPackSellLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the bulk sale for UI 302.
class HeroPackSellViewUI : public ScreenWrapper<HeroPackSellLayer> {
public:
    static HeroPackSellViewUI* create() { return make<HeroPackSellViewUI>(); }

    explicit HeroPackSellViewUI(HeroPackSellLayer* screen)
        : ScreenWrapper(screen, "HeroPackSellViewUI", UIPlacement::Centred)
    {
    }
};
