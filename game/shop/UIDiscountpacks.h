#pragma once

#include "engine/scene/Layer.h"

#include <string>

// The weekly discount pack (UI 223), described by the remote setting "Discountpacks" (the hub's
// text: price; product id; rewards "id,count"...; picture address; version), bought once per
// version (the settings key "Discountpacks" is 1 once bought). The screen itself is not built
// yet: UI 223 opens the registry's placeholder; the grants below work without it.
class UIDiscountpacks : public engine::Layer {
public:
    static const int kUiId = 223;

    // Grants the pack without the screen, marks it bought and gives its product id; the
    // arguments are only logged.
    static std::string RemoveNoUi(const std::string& productId, bool flag);
    // The analytics event "game_discount_pack" of a bought pack.
    static void trankEvent(const std::string& productId, int uiId);

    // The grant with the screen open: the pack, its event with the screen's source id, and the
    // screen closed.
    void RemoveUi(const std::string& productId, bool flag);
};
