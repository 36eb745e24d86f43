/*
 * Declares a popup that adds only its layout and texts to OskraGiftPopup.
 */
#pragma once

#include "game/shop/offers/OskraGiftPopup.h"

// The gift calendar's rules (UI 225).
class OskraGiftHelpLayer : public OskraGiftPopup {
public:
    static constexpr int kUiId = 225;

    static OskraGiftHelpLayer* create();

    OskraGiftHelpLayer();
    bool init() override;
};
