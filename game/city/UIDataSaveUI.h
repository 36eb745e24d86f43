/*
 * Adapts UIDataSave to the screen system: make builds the wrapper, which passes the base its name
 * and Middle placement.
 */
#pragma once

#include "game/city/UIDataSave.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the save-before-exit dialog for UI 221.
class UIDataSaveUI : public ScreenWrapper<UIDataSave> {
public:
    static UIDataSaveUI* create() { return make<UIDataSaveUI>(); }

    explicit UIDataSaveUI(UIDataSave* screen)
        : ScreenWrapper(screen, "UIDataSaveUI", UIPlacement::Middle)
    {
    }
};
