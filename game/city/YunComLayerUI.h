/*
 * Adds no per-frame work: the class only names the screen and asks for centred placement of the
 * dialog.
 */
#pragma once

#include "game/city/YunComLayer.h"
#include "game/ui/screens/ScreenWrapper.h"

// Carries the restore confirmation for UI 207.
class YunComLayerUI : public ScreenWrapper<YunComLayer> {
public:
    static YunComLayerUI* create() { return make<YunComLayerUI>(); }

    explicit YunComLayerUI(YunComLayer* screen)
        : ScreenWrapper(screen, "YunComLayerUI", UIPlacement::Centred)
    {
    }
};
