#pragma once

#include "engine/scene/Layer.h"

#include <string>

// The gift-pack screen (UI 210) and the statics through which other screens ask about gift packs
// before they open it and the payment answer grants a bought pack (the packs themselves are
// GiftChargeData's).
class GiftChargeLayer : public engine::Layer {
public:
    static const int kUiId = 210;

    // Whether any pack is on offer.
    static bool isViewToShow();
    // Whether the pack at a list index, or the pack with an id, is on offer.
    static bool isPageToShow(int index);
    static bool isGiftToShow(int id);
    // The list index of the pack about this hero while it is on offer, else -1.
    static int getHeroGiftByRoleId(const std::string& roleId);
    // Whether the product id is a pack's (its data description, not its alt).
    static bool isGiftChargePay(const std::string& productId);
    // Grants the pack of this product without the screen: marks it bought, grants its rewards
    // and shows them; false when no pack has the product.
    static bool receiverChargeNoUI(const std::string& productId);
    // The analytics event "game_libao" of a bought pack.
    static void trankEvent(const std::string& productId, int uiId);

    // The grant with the screen open: the pack, its event with the screen's source id, the buying
    // flag cleared and the screen closed.
    void receiverCharge(const std::string& productId);
    virtual bool getBuying() const { return m_buying; }
    virtual void setBuying(bool buying) { m_buying = buying; }

    // Temporary until the screen is built: UI 210 opens the registry's placeholder, so no page
    // is ever opened.
    void openRandomPageToShow() {}

private:
    bool m_buying = false;
};
