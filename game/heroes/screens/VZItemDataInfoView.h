#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}

class VZItemDataInfoDownView;
class VZItemDataInfoPresenter;
class VZItemDataInfoUpView;

// The item preview (UI 31): a small modal panel with one item's icon and stars, its name in its
// quality colour, a quantity, its unit sell price and, for equipment, each attribute's total.
// Its origin is its centre; sizes and positions are in points at a content scale factor of 1.
class VZItemDataInfoView : public engine::Layer {
public:
    static const int kUiId = 31;

    // With an object (the arena shop's) the view takes touches at priority -1, without one at 2.
    static VZItemDataInfoView* create(engine::Ref* object);
    // What an opener does: opens UI 31 with the object and shows count units of the item (level
    // 0) without the unequip button; the view, or nothing when UI 31 did not open.
    static VZItemDataInfoView* showItem(int itemId, int count, engine::Ref* object);

    VZItemDataInfoView();
    ~VZItemDataInfoView() override;
    bool initWithObject(engine::Ref* object);
    void onExit() override;
    // Every touch is the preview's.
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    VZItemDataInfoPresenter* getPresenter() const { return m_presenter; }
    engine::Sprite* getBackGround() const { return m_backGround; }
    VZItemDataInfoUpView* getItemInfoUp() const { return m_itemInfoUp; }
    VZItemDataInfoDownView* getItemInfoDown() const { return m_itemInfoDown; }
    engine::ControlButton* getBtnUnequip() const { return m_btnUnequip; }
    engine::LabelTTF* getLabUnequip() const { return m_labUnequip; }

private:
    VZItemDataInfoPresenter* m_presenter = nullptr;
    engine::Sprite* m_backGround = nullptr;
    VZItemDataInfoUpView* m_itemInfoUp = nullptr;
    VZItemDataInfoDownView* m_itemInfoDown = nullptr;
    engine::ControlButton* m_btnUnequip = nullptr;
    engine::LabelTTF* m_labUnequip = nullptr;
};
