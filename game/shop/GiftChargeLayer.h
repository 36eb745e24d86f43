#pragma once

#include "engine/scene/Layer.h"

#include <string>

// The gift-pack screen (UI 210) and the questions other screens ask about gift packs before
// they open it (the packs themselves are GiftChargeData's).
class GiftChargeLayer : public engine::Layer {
public:
    // Whether any pack is on offer.
    static bool isViewToShow();
    // Whether the pack at a list index, or the pack with an id, is on offer.
    static bool isPageToShow(int index);
    static bool isGiftToShow(int id);
    // The list index of the pack about this hero while it is on offer, else -1.
    static int getHeroGiftByRoleId(const std::string& roleId);

    // Temporary until the screen is built: UI 210 opens the registry's placeholder, so no page
    // is ever opened.
    void openRandomPageToShow() {}
};
