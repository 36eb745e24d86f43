#pragma once

#include "game/shop/store/UIDiscountpacks.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the weekly discount pack for UI 223 at the window's centre.
class UIDiscountpacksUI : public ScreenWrapper<UIDiscountpacks> {
public:
    static UIDiscountpacksUI* create() { return make<UIDiscountpacksUI>(); }

    explicit UIDiscountpacksUI(UIDiscountpacks* screen)
        : ScreenWrapper(screen, "UIDiscountpacksUI", UIPlacement::Middle)
    {
    }
};
