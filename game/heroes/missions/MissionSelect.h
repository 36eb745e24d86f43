#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace ui {
class TouchGroup;
}
}

// The mode selection (UI 216): the elite dungeon, the hero dungeon (UI 217, once the server time
// has come) and a coming-soon entry. Opening it asks the host for the server time (request -511),
// whose answer resets the hero dungeon's attempts on a new server day.
class MissionSelect : public engine::Layer {
public:
    static constexpr int kUiId = 216;
    static constexpr int kTimeRequest = -511;

    static MissionSelect* create();

    MissionSelect();
    ~MissionSelect() override;
    bool init() override;
    void PushUi();

    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void elite();
    void HeroMission();

    engine::ui::TouchGroup* getUiLayer() const { return m_uiLayer; }
    void setUiLayer(engine::ui::TouchGroup* layer) { m_uiLayer = layer; }
    engine::ui::Widget* getRoot() const { return m_root; }

private:
    engine::ui::TouchGroup* m_uiLayer = nullptr;
    engine::ui::Widget* m_root = nullptr;
};
