#pragma once

#include "engine/scene/Node.h"

namespace engine {
namespace ui {
class TouchGroup;
class Widget;
} // namespace ui
} // namespace engine

// A rules popup: a touch group holding a rules layout that its owner fills and closes.
class LotteryRuleView : public engine::Node {
public:
    static LotteryRuleView* create();

    LotteryRuleView();
    ~LotteryRuleView() override;
    bool init() override;

    virtual engine::ui::TouchGroup* getLayer() const { return m_layer; }
    // Shows the layout, taking it off a view that showed it before.
    void PushUi(engine::ui::Widget* layout);

private:
    engine::ui::TouchGroup* m_layer = nullptr;
};
