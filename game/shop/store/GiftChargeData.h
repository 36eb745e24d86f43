#pragma once

#include "engine/base/Ref.h"
#include "game/shop/store/GiftItem.h"

#include <cstdint>
#include <string>
#include <vector>

// The gift-pack catalogue "data/gift.txt" (stored scrambled), read once on first use, with the
// rules of which packs are still on offer and the marks of bought ones. Packs 0 and 1 are the
// hero packs of "1001" and "1003", offered while the hero has a save row and is not owned;
// packs 2, 3 and 4 are marked by the bits 1, 2 and 4 of the save's bought mask, pack 5 by the
// settings key "SCLB", and packs 6 to 63 by bit 1 << id of the mask.
class GiftChargeData : public engine::Ref {
public:
    static GiftChargeData* sharedManager();

    int getItemCount() const;
    // A copy of the pack at a list index; false outside the list.
    bool getItem(int index, GiftItem& out) const;
    // The list index of the first pack with this id (and its copy), -1 when there is none.
    int getIndexById(int id, GiftItem& out) const;

    bool isPageToShow(const GiftItem& item) const;
    bool isPageToShow(int index) const;
    bool isGiftToShow(int id) const;
    bool isViewToShow() const;
    // index + step wrapped into the list: below 0 the last index, past the end 0.
    int nextView(int index, int step) const;
    // The list index of the first pack about this hero when it is on offer, else -1.
    int getHeroGiftByRoleId(const std::string& roleId) const;
    // Whether field 1 of some pack's data (not its alt) is this product id.
    bool isGiftChargePay(const std::string& productId) const;
    // Marks the pack of this product id bought; gives the description bought and the pack's
    // hero text. False, nothing marked, when no pack matches.
    bool receiverCharge(const std::string& productId, std::string& data, std::string& hero);
    // The list index of a visible pack drawn at random (lrand48), -1 when none is visible.
    int getRandomPage() const;

    // The save's bought mask (an empty or unreadable text is 0).
    static uint64_t boughtMask();

private:
    GiftChargeData();
    ~GiftChargeData() override;
    void init();
    // The description a purchase of the pack is matched against now.
    std::string currentDescription(const GiftItem& item) const;
    void markBought(int id);

    std::vector<GiftItem> m_items;
};
