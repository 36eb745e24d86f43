#pragma once

#include "game/shop/chests/ChestResultView.h"

class VZChestTenTimePresenter;
class VZGridView;

// The ten-draw result screen (UI 62, 568 x 438 around its origin): the shared result parts and
// the grid of the drawn pieces' cards.
class VZChestTenTimeView : public ChestResultView {
public:
    static constexpr int kUiId = 62;

    static VZChestTenTimeView* create();

    VZChestTenTimeView();
    ~VZChestTenTimeView() override;
    bool init() override;

    VZChestTenTimePresenter* getPresenter() const { return m_presenter; }
    VZGridView* getGridView() const { return m_grid; }

private:
    VZChestTenTimePresenter* m_presenter = nullptr;
    VZGridView* m_grid = nullptr;
};
