#pragma once

#include "game/shop/chests/ChestResultView.h"

class VZChestOneTimePresenter;
class VZChestRewardItemView;

// The one-draw result screen (UI 61, 274 x 270 around its origin): the shared result parts and
// the card of the drawn piece.
class VZChestOneTimeView : public ChestResultView {
public:
    static constexpr int kUiId = 61;

    static VZChestOneTimeView* create();

    VZChestOneTimeView();
    ~VZChestOneTimeView() override;
    bool init() override;

    VZChestOneTimePresenter* getPresenter() const { return m_presenter; }
    VZChestRewardItemView* getRewardItem() const { return m_reward; }

private:
    VZChestOneTimePresenter* m_presenter = nullptr;
    VZChestRewardItemView* m_reward = nullptr;
};
