/*
 * Hosts a rules layout in a touch group made by init, so PushUi can only be called on a view whose
 * init succeeded.
 */
#include "game/ui/views/LotteryRuleView.h"

#include "engine/widgets/TouchGroup.h"
#include "engine/widgets/Widget.h"
#include "game/common/VZLeakUtils.h"

LotteryRuleView* LotteryRuleView::create()
{
    return engine::createWithInit<LotteryRuleView>();
}

LotteryRuleView::LotteryRuleView()
{
    VZLeakUtils::share()->addClass("LotteryRuleView");
}

LotteryRuleView::~LotteryRuleView()
{
    VZLeakUtils::share()->removeClass("LotteryRuleView");
}

bool LotteryRuleView::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    m_layer = engine::ui::TouchGroup::create();
    addChild(m_layer);
    return true;
}

void LotteryRuleView::PushUi(engine::ui::Widget* layout)
{
    if (!layout) {
        return;
    }
    if (layout->getParent()) {
        // A node can have only one parent, so the layout is detached first; passing false keeps
        // its actions and scheduled callbacks.
        layout->removeFromParentAndCleanup(false);
    }
    m_layer->addWidget(layout);
}
