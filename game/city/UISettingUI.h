/*
 * Adds nothing to ScreenWrapper but the name and the middle placement it passes up; create() goes
 * through the base's make.
 */
#pragma once

#include "game/city/UISetting.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the settings screen for UI 220.
class UISettingUI : public ScreenWrapper<UISetting> {
public:
    static UISettingUI* create() { return make<UISettingUI>(); }

    explicit UISettingUI(UISetting* screen)
        : ScreenWrapper(screen, "UISettingUI", UIPlacement::Middle)
    {
    }
};
