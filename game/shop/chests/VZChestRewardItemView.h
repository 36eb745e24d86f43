#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class VZChestRewardItemPresenter;

// One drawn piece on a chest result screen (content 90 x 110, drawn around its origin): the
// piece's icon and its name in the colour of its quality. The presenter fills and animates it.
class VZChestRewardItemView : public engine::Layer {
public:
    static VZChestRewardItemView* create();

    VZChestRewardItemView();
    ~VZChestRewardItemView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    VZChestRewardItemPresenter* getPresenter() const { return m_presenter; }
    engine::Sprite* getIcon() const { return m_icon; }
    // Replaces the icon, keeping it at the same place in the card.
    void setIcon(engine::Sprite* icon);
    engine::LabelTTF* getLabTitle() const { return m_title; }

private:
    VZChestRewardItemPresenter* m_presenter = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::LabelTTF* m_title = nullptr;
};
