#pragma once

#include "game/shop/chests/ChestResultPresenter.h"

namespace engine {
class Array;
} // namespace engine

class EquipData;
class VZChestOneTimeView;

// The one-draw result (UI 61): shows the price of one draw and draws one piece of the chest into
// the backpack and onto the screen's card. Ids 6000-6050 and 6441-6450 are never drawn.
class VZChestOneTimePresenter : public ChestResultPresenter {
public:
    explicit VZChestOneTimePresenter(VZChestOneTimeView* view);
    ~VZChestOneTimePresenter() override;

    // The pieces of the star and quality a single draw can give.
    engine::Array* getEquipByStarAndQuity(int star, int quality);
    // One piece of the chest's star by its weights, or nothing (an empty pool).
    EquipData* randomReward();

private:
    // A piece into the backpack; without one the card stays as it is.
    bool drawPieces() override;
    void showPieces() override;

    VZChestOneTimeView* m_oneTimeView;
    EquipData* m_piece = nullptr;
};
