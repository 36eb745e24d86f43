#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace ui {
class TouchGroup;
}
}

// The result of a hero-dungeon battle (UI 218): the won or lost picture, up to two items the
// battle dropped (copper left out) and the way back to the city. It swallows every touch.
class MissionHeroResult : public engine::Layer {
public:
    static const int kUiId = 218;
    static constexpr int kShownItems = 2;

    static MissionHeroResult* create();

    MissionHeroResult();
    ~MissionHeroResult() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void PushUi();
    void PushData();

    engine::ui::TouchGroup* getUiLayer() const { return m_uiLayer; }
    void setUiLayer(engine::ui::TouchGroup* layer) { m_uiLayer = layer; }
    engine::ui::Widget* getRoot() const { return m_root; }

private:
    int showDrops();
    void showSlot(int slot, const std::string& icon, int count);

    engine::ui::TouchGroup* m_uiLayer = nullptr;
    engine::ui::Widget* m_root = nullptr;
};
