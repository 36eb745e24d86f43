/*
 * Gives a touch to one widget from its beginning to its end. A begin searches the tree under
 * m_root, and the widget found is retained in m_touchWidgets under the touch's id. Moves look it
 * up there; an end or cancel takes it out, makes the last call and releases it. init() must have
 * succeeded before widgets are added, removed or sought, since those methods use m_root unchecked.
 */
#include "engine/widgets/TouchGroup.h"

#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/widgets/Layout.h"

namespace engine {
namespace ui {

namespace {

Widget* searchTarget(Widget* widget, const Point& worldPoint)
{
    // A hidden or disabled widget rules out its whole subtree, so a touchable child of a disabled
    // panel gets nothing.
    if (!widget->isVisible() || !widget->isEnabled()) {
        return nullptr;
    }
    std::vector<Widget*> children = widget->getWidgetChildren();
    // Children come in drawing order, so walking backwards tries the top-most first. The parent's
    // own rect is tested only after all of them declined, so a child lying outside its parent can
    // still be hit.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Widget* found = searchTarget(*it, worldPoint)) {
            return found;
        }
    }
    if (widget->isTouchEnabled() && widget->hitTest(worldPoint) &&
        widget->clippingParentAreaContainPoint(worldPoint)) {
        return widget;
    }
    return nullptr;
}

} // namespace

Widget* findTouchTarget(Widget* root, const Point& worldPoint)
{
    return root ? searchTarget(root, worldPoint) : nullptr;
}

TouchGroup* TouchGroup::create()
{
    return createWithInit<TouchGroup>();
}

TouchGroup::TouchGroup() = default;

TouchGroup::~TouchGroup()
{
    for (auto& entry : m_touchWidgets) {
        entry.second->release();
    }
    if (m_root) {
        m_root->release();
    }
}

bool TouchGroup::init()
{
    if (!Layer::init()) {
        return false;
    }
    m_root = Layout::create();
    m_root->retain();
    m_root->setSize(Director::getInstance()->getWinSize());
    addChild(m_root);
    setTouchEnabled(true);
    return true;
}

void TouchGroup::addWidget(Widget* widget)
{
    m_root->addChild(widget);
}

void TouchGroup::removeWidget(Widget* widget)
{
    m_root->removeChild(widget);
}

void TouchGroup::clear()
{
    m_root->removeAllChildren();
}

Widget* TouchGroup::getWidgetByName(const std::string& name) const
{
    return m_root->seekWidgetByName(name);
}

Widget* TouchGroup::getWidgetByTag(int tag) const
{
    return m_root->seekWidgetByTag(tag);
}

Widget* TouchGroup::getTouchWidget(int touchId) const
{
    auto it = m_touchWidgets.find(touchId);
    return it != m_touchWidgets.end() ? it->second : nullptr;
}

bool TouchGroup::ccTouchBegan(Touch* touch, TouchEvent*)
{
    // The search starts at m_root and never looks at this layer or its ancestors, so their
    // visibility is checked here.
    for (Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    Widget* widget = findTouchTarget(m_root, touch->getLocation());
    if (!widget) {
        return false;
    }
    // Retained before the slot's old widget is released: if an id begins twice on the same widget,
    // its count cannot reach zero in between.
    widget->retain();
    Widget*& slot = m_touchWidgets[touch->getID()];
    if (slot) {
        slot->release();
    }
    slot = widget;
    widget->onTouchBegan(touch);
    return true;
}

void TouchGroup::ccTouchMoved(Touch* touch, TouchEvent*)
{
    auto it = m_touchWidgets.find(touch->getID());
    if (it != m_touchWidgets.end()) {
        it->second->onTouchMoved(touch);
    }
}

void TouchGroup::ccTouchEnded(Touch* touch, TouchEvent*)
{
    // The reference taken at the begin keeps the widget alive through the callback, even if a
    // listener removes it from the tree.
    if (Widget* widget = takeWidget(touch)) {
        widget->onTouchEnded(touch);
        widget->release();
    }
}

void TouchGroup::ccTouchCancelled(Touch* touch, TouchEvent*)
{
    if (Widget* widget = takeWidget(touch)) {
        widget->onTouchCancelled(touch);
        widget->release();
    }
}

// Hands the map's reference over with the pointer, so the caller must release a non-null result.
Widget* TouchGroup::takeWidget(Touch* touch)
{
    auto it = m_touchWidgets.find(touch->getID());
    if (it == m_touchWidgets.end()) {
        return nullptr;
    }
    Widget* widget = it->second;
    m_touchWidgets.erase(it);
    return widget;
}

} // namespace ui
} // namespace engine
