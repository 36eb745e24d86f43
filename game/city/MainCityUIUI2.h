/*
 * Wraps a MainCityUI2 as a screen named "MainCityUIUI2" with Origin placement; make builds the
 * pair for create.
 */
#pragma once

#include "game/city/MainCityUI2.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the main city for UI 1.
class MainCityUIUI2 : public ScreenWrapper<MainCityUI2> {
public:
    static MainCityUIUI2* create() { return make<MainCityUIUI2>(); }

    explicit MainCityUIUI2(MainCityUI2* screen)
        : ScreenWrapper(screen, "MainCityUIUI2", UIPlacement::Origin)
    {
    }
};
