#pragma once

#include "engine/scene/Layer.h"

#include <string>

// The shop screen (UI 70). The screen itself is not built yet: UI 70 opens the registry's
// placeholder; the payment answer reports a plain purchase made while it is open.
class NewShopLayer : public engine::Layer {
public:
    static const int kUiId = 70;

    // The analytics event "game_recharge" of a purchase, with the shop's source id.
    static void trankEvent(const std::string& productId, int uiId);
};
