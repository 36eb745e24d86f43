#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace ui {
class TouchGroup;
}
}

// An older help panel for four kinds of features; it blocks every touch below it.
class IntroduceLayer : public engine::Layer {
public:
    static IntroduceLayer* create();

    IntroduceLayer();
    ~IntroduceLayer() override;
    bool init() override;

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    // Shows the help text of the kind, "↓" marks turned into line breaks.
    void updateData(int kind);
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Widget* getRootWidget() const { return m_root; }

private:
    engine::ui::TouchGroup* m_group = nullptr;
    engine::ui::Widget* m_root = nullptr;
};
