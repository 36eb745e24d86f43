/*
 * Shows a rules popup whose text arrives after creation. init() loads the layout and connects the
 * close button, attachData() writes the caller's values into the widgets, and onClose() removes
 * the popup through UIManager.
 */
#include "game/ui/screens/RuleLayer.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Dictionary.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

RuleLayer* RuleLayer::create()
{
    return engine::createWithInit<RuleLayer>();
}

RuleLayer::RuleLayer()
    : WidgetLayer("RuleLayerUI")
{
    m_layoutFile = "Rule.json";
    m_modal = true;
    m_layoutTouchPriority = -2;
}

bool RuleLayer::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", true, this, toucheventselector(RuleLayer::onClose));
    return true;
}

void RuleLayer::attachData(engine::Ref* data)
{
    // Needs the root widget, so it belongs after init(). A null argument fails the cast and leaves
    // the widgets as they are.
    if (auto* dictionary = dynamic_cast<engine::Dictionary*>(data)) {
        WidgetUtils::attachChildData(m_rootWidget, dictionary);
    }
}

void RuleLayer::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    // The sound answers the touch going down, the removal waits for its release; a cancelled press
    // therefore leaves the popup open.
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect("close.mp3", false);
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}
