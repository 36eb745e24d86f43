/*
 * Implements a widget's touch reporting, its normal, pressed and disabled looks, cloning, and the
 * drawing of its own pictures. A touch call updates the focus, tells the nearest widget ancestor
 * and then reports to the listeners. Focus and brightness both end in the onPressStateChanged
 * hooks, which are empty in this class and left to subclasses. Pictures are retained in
 * m_renderers, apart from the child nodes, and draw() passes them the widget's displayed opacity
 * and colour.
 */
#include "engine/widgets/Widget.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/base/Rect.h"
#include "engine/core/Touch.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/platform/ConsoleLog.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace engine {
namespace ui {

Widget* Widget::create()
{
    return createWithInit<Widget>();
}

Widget::Widget() = default;

Widget::~Widget()
{
    for (Node* renderer : m_renderers) {
        renderer->release();
    }
}

bool Widget::init()
{
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Point(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    // This already runs the normal-state hook, so an override must cope with members that its own
    // init() fills in later.
    setBright(true);
    return true;
}

Widget* Widget::getChildByName(const std::string& name) const
{
    for (Node* child : getWidgetChildNodes()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget && widget->getName() == name) {
            return widget;
        }
    }
    return nullptr;
}

// Checks a child, then everything below it, before the next sibling. With duplicate names, a deep
// match in the first branch therefore beats a direct child further on. The widget itself is not
// tested.
Widget* Widget::seekWidgetByName(const std::string& name) const
{
    for (Widget* child : getWidgetChildren()) {
        if (child->getName() == name) {
            return child;
        }
        if (Widget* found = child->seekWidgetByName(name)) {
            return found;
        }
    }
    return nullptr;
}

Widget* Widget::seekWidgetByTag(int tag) const
{
    for (Widget* child : getWidgetChildren()) {
        if (child->getTag() == tag) {
            return child;
        }
        if (Widget* found = child->seekWidgetByTag(tag)) {
            return found;
        }
    }
    return nullptr;
}

// Returns a fresh vector, so adding or removing children does not disturb a loop over the result.
// The pointers in it are not retained.
std::vector<Widget*> Widget::getWidgetChildren() const
{
    std::vector<Widget*> widgets;
    for (Node* child : getWidgetChildNodes()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            widgets.push_back(widget);
        }
    }
    return widgets;
}

void Widget::setSize(const Size& size)
{
    setContentSize(size);
}

void Widget::setContentSize(const Size& size)
{
    Node::setContentSize(size);
    // Runs on every call, even when the size stays the same; setSize() gets here too.
    onSizeChanged();
}

void Widget::ignoreContentAdaptWithSize(bool ignore)
{
    m_ignoreSize = ignore;
}

Point Widget::getWorldPosition() const
{
    return convertToWorldSpace(getAnchorPointInPoints());
}

void Widget::setBright(bool bright)
{
    m_bright = bright;
    if (bright) {
        // Disabling leaves m_brightStyle as it was, often BRIGHT_NORMAL. Without this reset,
        // setBrightStyle() would see no change and return early, and the disabled look would stay.
        m_brightStyle = BRIGHT_NONE;
        setBrightStyle(BRIGHT_NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style)
{
    if (m_brightStyle == style) {
        return;
    }
    m_brightStyle = style;
    if (style == BRIGHT_NORMAL) {
        onPressStateChangedToNormal();
    } else if (style == BRIGHT_HIGHLIGHT) {
        onPressStateChangedToPressed();
    }
}

void Widget::setFocused(bool focused)
{
    if (focused == m_focused) {
        return;
    }
    m_focused = focused;
    if (m_bright) {
        setBrightStyle(focused ? BRIGHT_HIGHLIGHT : BRIGHT_NORMAL);
    } else {
        // A widget that is not bright still tracks its focus, so a tap on it is recognised, but it
        // keeps the disabled look.
        onPressStateChangedToDisabled();
    }
}

// Replaces the earlier target and selector but leaves the function listener alone; both kinds can
// be set together. The target is not retained, so it must stay alive while it is registered.
void Widget::addTouchEventListener(Ref* target, SEL_TouchEvent selector)
{
    m_listenerTarget = target;
    m_listenerSelector = selector;
}

void Widget::addTouchEventListener(std::function<void(Ref*, TouchEventType)> listener)
{
    m_listener = std::move(listener);
}

bool Widget::hitTest(const Point& worldPoint) const
{
    const Size& size = getContentSize();
    // The point is converted into the widget's own space, where the content rect starts at (0, 0)
    // whatever the anchor point, position or scale.
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::clippingParentAreaContainPoint(const Point& worldPoint) const
{
    for (Node* node = getParent(); node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        // The qualified call bypasses overrides of hitTest(): clipping goes by the content rect,
        // even for a widget that defines another touch area.
        if (widget && widget->isClippingEnabled() && !widget->Widget::hitTest(worldPoint)) {
            return false;
        }
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch)
{
    m_touchLost = false;
    m_touchStartPos = touch->getLocation();
    setFocused(true);
    passToParents(TOUCH_EVENT_BEGAN, this, m_touchStartPos);
    sendTouchEvent(TOUCH_EVENT_BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch)
{
    m_touchMovePos = touch->getLocation();
    // Sliding off the widget drops the focus and sliding back restores it, until loseTouch() is
    // called; from then on it stays off for the rest of the touch.
    if (!m_touchLost) {
        setFocused(hitTest(m_touchMovePos));
    }
    passToParents(TOUCH_EVENT_MOVED, this, m_touchMovePos);
    sendTouchEvent(TOUCH_EVENT_MOVED);
}

void Widget::onTouchEnded(Touch* touch)
{
    m_touchEndPos = touch->getLocation();
    // Must be read before setFocused(false) clears it. It reflects the last begin or move, not the
    // end position, and a loseTouch() made by an ancestor during the ENDED pass below no longer
    // changes the result.
    bool inside = m_focused && !m_touchLost;
    setFocused(false);
    passToParents(TOUCH_EVENT_ENDED, this, m_touchEndPos);
    if (inside) {
        releaseUpEvent();
    } else {
        sendTouchEvent(TOUCH_EVENT_CANCELED);
    }
}

void Widget::releaseUpEvent()
{
    sendTouchEvent(TOUCH_EVENT_ENDED);
}

void Widget::onTouchCancelled(Touch* touch)
{
    m_touchEndPos = touch->getLocation();
    setFocused(false);
    passToParents(TOUCH_EVENT_CANCELED, this, m_touchEndPos);
    sendTouchEvent(TOUCH_EVENT_CANCELED);
}

void Widget::interceptTouchEvent(TouchEventType phase, Widget* sender, const Point& point)
{
    passToParents(phase, sender, point);
}

void Widget::loseTouch()
{
    m_touchLost = true;
    setFocused(false);
}

void Widget::passToParents(TouchEventType phase, Widget* sender, const Point& point)
{
    // Plain nodes are skipped and only the nearest widget ancestor is called. Its
    // interceptTouchEvent() continues the climb by default, so an override that does not forward
    // the call stops it there.
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            widget->interceptTouchEvent(phase, sender, point);
            return;
        }
    }
}

void Widget::sendTouchEvent(TouchEventType type)
{
    // Holds the widget until both listeners have run, since the first may remove it from its
    // parent.
    retain();
    if (m_listenerTarget && m_listenerSelector) {
        (m_listenerTarget->*m_listenerSelector)(this, type);
    }
    if (m_listener) {
        // Calls a copy, so that a listener may replace or clear m_listener without destroying the
        // function being run.
        auto listener = m_listener;
        listener(this, type);
    }
    release();
}

// createCloneInstance() chooses the class, so a subclass overrides it to get its own type back.
// Common properties come first, then those of the subclass, and children last, each cloned
// recursively in the same way.
Widget* Widget::clone() const
{
    Widget* copy = createCloneInstance();
    copy->copyProperties(this);
    copy->copySpecialProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

Widget* Widget::createCloneInstance() const
{
    return Widget::create();
}

void Widget::copySpecialProperties(const Widget*)
{
}

void Widget::copyClonedWidgetChildren(const Widget* model)
{
    for (Widget* child : model->getWidgetChildren()) {
        addChild(child->clone(), child->getZOrder(), child->getTag());
    }
}

void Widget::copyProperties(const Widget* model)
{
    setName(model->getName());
    setTag(model->getTag());
    setZOrder(model->getZOrder());
    // Set before setContentSize(), whose onSizeChanged() hook may depend on it.
    m_ignoreSize = model->m_ignoreSize;
    setAnchorPoint(model->getAnchorPoint());
    setContentSize(model->getContentSize());
    setPosition(model->getPosition());
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotation(model->getRotation());
    setSkewX(model->getSkewX());
    setSkewY(model->getSkewY());
    setVisible(model->isVisible());
    setOpacity(model->getOpacity());
    setColor(model->getColor());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    setCascadeColorEnabled(model->isCascadeColorEnabled());
    setTouchEnabled(model->isTouchEnabled());
    setEnabled(model->isEnabled());
    // Runs the hook for the copied state. Focus is not copied, so the clone of a pressed bright
    // widget starts with the normal look.
    setBright(model->isBright());
}

void Widget::addRenderer(Node* renderer, bool tinted)
{
    addRenderer(renderer, m_renderers.size(), tinted);
}

void Widget::addRenderer(Node* renderer, size_t index, bool tinted)
{
    renderer->retain();
    // An index past the end is clamped: with two pictures, index 9 inserts at 2, which appends.
    // Lower positions are drawn first, beneath the others.
    m_renderers.insert(m_renderers.begin() + static_cast<long>(std::min(index, m_renderers.size())), renderer);
    if (!tinted) {
        m_untinted.push_back(renderer);
    }
}

void Widget::removeRenderer(Node* renderer)
{
    auto it = std::find(m_renderers.begin(), m_renderers.end(), renderer);
    // A node that was never added is left alone, which keeps its reference count balanced.
    if (it != m_renderers.end()) {
        m_renderers.erase(it);
        m_untinted.erase(std::remove(m_untinted.begin(), m_untinted.end(), renderer), m_untinted.end());
        renderer->release();
    }
}

Node* Widget::createPicture(const std::string& name, TextureResType type, bool scale9, const Rect& capInsets)
{
    // An empty name means no picture is wanted, so it is not logged as missing.
    if (name.empty()) {
        return nullptr;
    }
    Node* picture = nullptr;
    if (scale9) {
        picture = type == UI_TEX_TYPE_PLIST ? Scale9Sprite::createWithSpriteFrameName(name, capInsets)
                                            : Scale9Sprite::create(name, capInsets);
    } else {
        picture = type == UI_TEX_TYPE_PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    }
    if (!picture) {
        consoleLog("Widget: picture %s not found", name.c_str());
    }
    return picture;
}

Size Widget::pictureSize(Node* picture)
{
    // A 9-slice picture is measured by its frame, because fitPicture() changes its preferred size
    // and the natural size is needed again on the next fit.
    if (auto* nine = dynamic_cast<Scale9Sprite*>(picture)) {
        SpriteFrame* frame = nine->getSpriteFrame();
        return frame ? frame->getOriginalSize() : Size();
    }
    return picture ? picture->getContentSize() : Size();
}

void Widget::fitPicture(Node* picture, const Size& size, float zoom)
{
    if (!picture) {
        return;
    }
    picture->setAnchorPoint(Point(0.5f, 0.5f));
    picture->setPosition(Point(size.width / 2, size.height / 2));
    Size own = pictureSize(picture);
    if (auto* nine = dynamic_cast<Scale9Sprite*>(picture)) {
        // The 9-slice takes the target size itself and is scaled by zoom alone, so its caps are
        // not stretched to fit.
        nine->setPreferredSize(size.width > 0 && size.height > 0 ? size : own);
        picture->setScale(zoom);
        return;
    }
    // Guards the divisions below and keeps the natural size when the target is empty. For example,
    // a 50 by 20 sprite fitted to 100 by 60 with zoom 1.1 gets scales 2.2 and 3.3.
    bool stretch = size.width > 0 && size.height > 0 && own.width > 0 && own.height > 0;
    picture->setScaleX(zoom * (stretch ? size.width / own.width : 1));
    picture->setScaleY(zoom * (stretch ? size.height / own.height : 1));
}

void Widget::draw(Renderer* renderer, const AffineTransform& nodeToWorld)
{
    uint8_t opacity = getDisplayedOpacity();
    Color3B color = getDisplayedColor();
    for (Node* picture : m_renderers) {
        // Pictures are not children, so nothing cascades to them; opacity and colour are handed
        // over on every draw.
        picture->setOpacity(opacity);
        if (std::find(m_untinted.begin(), m_untinted.end(), picture) == m_untinted.end()) {
            picture->setColor(color);
        }
        picture->visit(renderer, nodeToWorld);
    }
}

} // namespace ui
} // namespace engine
