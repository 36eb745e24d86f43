/*
 * Runs the life of a layout-based screen: load and place in init, adapt to the window on the first
 * onEnter, then pass touches on to the touch group. The protected fields steer init, so a subclass
 * has to set the layout file, priority, modal and backdrop values before calling it. The
 * adaptation shifts widgets relative to where they stand, which is why a flag limits it to one run
 * per screen. The list methods supply its input, and an absent list turns that step off.
 */
#include "game/ui/widgets/WidgetLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Color4B.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/platform/ConsoleLog.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/Widget.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <functional>

namespace {

// Alpha out of 255, so the black backdrop covers at about 39 percent.
const uint8_t kBackdropOpacity = 100;

// Applies change to every root child the list names; missing lists and names are skipped.
void forListed(engine::ui::Widget* root, engine::Array* names, const std::function<void(engine::ui::Widget*)>& change)
{
    if (!names) {
        return;
    }
    for (engine::Ref* object : *names) {
        auto* name = dynamic_cast<engine::String*>(object);
        engine::ui::Widget* widget = name ? root->getChildByName(name->getString()) : nullptr;
        if (widget) {
            change(widget);
        }
    }
}

void moveBy(engine::ui::Widget* widget, float dx, float dy)
{
    widget->setPosition(widget->getPositionX() + dx, widget->getPositionY() + dy);
}

} // namespace

WidgetLayer::WidgetLayer(const std::string& uiName)
    : m_uiName(uiName)
{
    // The destructor unregisters whatever m_uiName holds by then, so the name must stay unchanged
    // for the two calls to pair up.
    VZLeakUtils::share()->addClass(m_uiName);
}

WidgetLayer::~WidgetLayer()
{
    VZLeakUtils::share()->removeClass(m_uiName);
}

bool WidgetLayer::init()
{
    if (!engine::ui::TouchGroup::init()) {
        return false;
    }
    if (m_backdrop) {
        addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kBackdropOpacity)));
    }
    // A screen without a layout file is valid: m_rootWidget stays null and onUIChange does
    // nothing.
    if (m_layoutFile.empty()) {
        return true;
    }
    m_rootWidget = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(m_layoutFile);
    if (!m_rootWidget) {
        return false;
    }
    setTouchPriority(m_layoutTouchPriority);
    addWidget(m_rootWidget);
    const engine::Size layout = m_rootWidget->getContentSize();
    if (m_modal) {
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        // In an 1136x640 window a 960x640 layout lands at x = (1136 - 960) / 2 = 88, y = 0.
        m_rootWidget->setPosition((window.width - layout.width) / 2, (window.height - layout.height) / 2);
    } else {
        // A screen that is not modal takes the size of its layout and leaves the root widget's
        // position alone.
        setContentSize(layout);
    }
    WidgetUtils::translateChild(m_rootWidget);
    return true;
}

void WidgetLayer::onEnter()
{
    engine::ui::TouchGroup::onEnter();
    // Leaving and re-entering the scene must not adapt again: moveBy would add the same offset a
    // second time.
    if (m_firstEnter) {
        onUIChange(engine::Director::getInstance()->getWinSize());
        m_firstEnter = false;
    }
}

void WidgetLayer::onExit()
{
    engine::ui::TouchGroup::onExit();
}

bool WidgetLayer::ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event)
{
    // The base call stands first so that the widgets get the touch on a modal screen too; with
    // m_modal in front, short-circuiting would skip them.
    const bool claimed = engine::ui::TouchGroup::ccTouchBegan(touch, event) || m_modal;
    if (m_touchLog) {
        engine::consoleLog("%s - ccTouchBegan(%d) %s", m_uiName.c_str(), getTouchPriority(), claimed ? "true" : "false");
    }
    return claimed;
}

void WidgetLayer::ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::ui::TouchGroup::ccTouchMoved(touch, event);
    logTouch("ccTouchMoved");
}

void WidgetLayer::ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::ui::TouchGroup::ccTouchEnded(touch, event);
    logTouch("ccTouchEnded");
}

void WidgetLayer::ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::ui::TouchGroup::ccTouchCancelled(touch, event);
    logTouch("ccTouchCancelled");
}

void WidgetLayer::logTouch(const char* phase) const
{
    if (m_touchLog) {
        engine::consoleLog("%s - %s(%d)", m_uiName.c_str(), phase, getTouchPriority());
    }
}

void WidgetLayer::attachData(engine::Ref*) {}

void WidgetLayer::onUIChange(const engine::Size& size)
{
    if (!m_rootWidget) {
        return;
    }
    const engine::Size layout = m_rootWidget->getContentSize();
    // The layout size is a divisor below.
    if (layout.width <= 0 || layout.height <= 0) {
        return;
    }
    // Half the surplus on each axis: 88 and 0 for a 960x640 layout in an 1136x640 window. Shifting
    // by it takes a widget from the edge of the centred layout to the window edge. In a smaller
    // window the offsets are negative and the widgets move inwards.
    const float dx = (size.width - layout.width) / 2;
    const float dy = (size.height - layout.height) / 2;
    // Cleared by the first widget found, not the first name listed, so a missing name does not use
    // up the y scaling.
    bool first = true;
    forListed(m_rootWidget, listScaleX(), [&](engine::ui::Widget* widget) {
        widget->setScaleX(size.width / layout.width);
        if (first) {
            widget->setScaleY(size.height / layout.height);
        }
        first = false;
    });
    // A name may stand in a horizontal and a vertical list, which pins the widget to a corner; a
    // name repeated within one list moves twice.
    forListed(m_rootWidget, listAlignLeft(), [dx](engine::ui::Widget* widget) { moveBy(widget, -dx, 0); });
    forListed(m_rootWidget, listAlignRight(), [dx](engine::ui::Widget* widget) { moveBy(widget, dx, 0); });
    forListed(m_rootWidget, listAlignBottom(), [dy](engine::ui::Widget* widget) { moveBy(widget, 0, -dy); });
    forListed(m_rootWidget, listAlignTop(), [dy](engine::ui::Widget* widget) { moveBy(widget, 0, dy); });
}

engine::Array* WidgetLayer::listScaleX()
{
    // forListed ignores a null list, so a subclass overrides just the lists it needs.
    return nullptr;
}

engine::Array* WidgetLayer::listAlignLeft()
{
    return nullptr;
}

engine::Array* WidgetLayer::listAlignRight()
{
    return nullptr;
}

engine::Array* WidgetLayer::listAlignBottom()
{
    return nullptr;
}

engine::Array* WidgetLayer::listAlignTop()
{
    return nullptr;
}

std::string WidgetLayer::getUIName()
{
    // Not m_uiName, which serves the touch log and the leak registration.
    return m_layoutFile;
}

engine::ui::Widget* WidgetLayer::getRootWidget()
{
    return m_rootWidget;
}
