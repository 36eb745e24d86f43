#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}

class VZItemDataInfoUpPresenter;

// The preview's upper panel: the item's cell and icon, its name, quantity and unit price, the
// title and the close button.
class VZItemDataInfoUpView : public engine::Layer {
public:
    static VZItemDataInfoUpView* create();

    VZItemDataInfoUpView();
    ~VZItemDataInfoUpView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // The quantity 5 points after its title, the coin 5 points after the price title and the
    // price 10 points after the coin.
    void placeValues();

    VZItemDataInfoUpPresenter* getPresenter() const { return m_presenter; }
    engine::Sprite* getSprItem() const { return m_sprItem; }
    engine::LabelTTF* getLabItemName() const { return m_labItemName; }
    engine::LabelTTF* getLabNumTitle() const { return m_labNumTitle; }
    engine::LabelTTF* getLabPriceTitle() const { return m_labPriceTitle; }
    engine::LabelTTF* getLabNum() const { return m_labNum; }
    engine::Sprite* getSprCoin() const { return m_sprCoin; }
    engine::LabelTTF* getLabPrice() const { return m_labPrice; }
    engine::LabelTTF* getLabTitle() const { return m_labTitle; }
    engine::ControlButton* getBtnClose() const { return m_btnClose; }

private:
    VZItemDataInfoUpPresenter* m_presenter = nullptr;
    engine::Sprite* m_sprItem = nullptr;
    engine::LabelTTF* m_labItemName = nullptr;
    engine::LabelTTF* m_labNumTitle = nullptr;
    engine::LabelTTF* m_labPriceTitle = nullptr;
    engine::LabelTTF* m_labNum = nullptr;
    engine::Sprite* m_sprCoin = nullptr;
    engine::LabelTTF* m_labPrice = nullptr;
    engine::LabelTTF* m_labTitle = nullptr;
    engine::ControlButton* m_btnClose = nullptr;
};
