#pragma once

#include "game/shop/chests/ChestResultPresenter.h"
#include "game/ui/views/VZGridViewDataSource.h"
#include "game/ui/views/VZGridViewDelegate.h"

namespace engine {
class Array;
} // namespace engine

class EquipData;
class VZChestTenTimeView;

// The ten-draw result (UI 62): shows the price of ten draws, draws ten pieces into the backpack
// and shows them on a grid of 5 x 2 cards. Ids 6000-6050, 6441-6450 and 10001-10050 are never
// drawn. Ten draws from a diamond chest in which no natural draw gave a quality above 3 turn the
// tenth into quality 4, and that piece changes places with one of the first nine.
class VZChestTenTimePresenter : public ChestResultPresenter, public VZGridViewDelegate, public VZGridViewDataSource {
public:
    explicit VZChestTenTimePresenter(VZChestTenTimeView* view);
    ~VZChestTenTimePresenter() override;

    int numOfColumn(VZGridView* grid) override;
    int numOfRow(VZGridView* grid) override;
    engine::Size sizeOfGridItem(VZGridView* grid) override;
    // Card i shows piece i; cards past the drawn pieces are hidden.
    engine::Node* nodeOfGridViewAtIndex(VZGridView* grid, engine::Node* node, int index) override;
    void touchItemAtIndex(VZGridView* grid, engine::Node* node, int index) override;
    virtual engine::Array* getArrayEquips() const { return m_arrayEquips; }
    virtual void setArrayEquips(engine::Array* equips);

    engine::Array* getEquipByStarAndQuity(int star, int quality);
    // The piece of draw number index (0 to 9), or nothing (an empty pool).
    EquipData* randomReward(int index);

    bool getHighQualityDrawn() const { return m_highQualityDrawn; }
    bool getGuaranteeUsed() const { return m_guaranteeUsed; }

private:
    // Ten draws into the backpack and the result array, which is emptied when a grant was not kept.
    bool drawPieces() override;
    // The grid refills one row per frame.
    void showPieces() override;

    VZChestTenTimeView* m_tenTimeView;
    engine::Array* m_arrayEquips;
    bool m_highQualityDrawn = false;
    bool m_guaranteeUsed = false;
};
