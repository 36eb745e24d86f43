#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class VZItemDataPresenter;

// One cell of the win screen's drop row: a background, the item's icon and its count.
class VZItemDataView : public engine::Layer {
public:
    static VZItemDataView* create();

    VZItemDataView();
    ~VZItemDataView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::Sprite* getSprBg() const { return m_sprBg; }
    engine::Sprite* getSprItem() const { return m_sprItem; }
    engine::LabelTTF* getLabNum() const { return m_labNum; }
    VZItemDataPresenter* getPresenter() const { return m_presenter; }

private:
    engine::Sprite* m_sprBg = nullptr;
    engine::Sprite* m_sprItem = nullptr;
    engine::LabelTTF* m_labNum = nullptr;
    VZItemDataPresenter* m_presenter = nullptr;
};
