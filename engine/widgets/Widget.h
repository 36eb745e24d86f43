#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Touch;

namespace ui {

class Widget;

// Touch phases reported to a widget's listener; the numbers are part of the interface.
enum TouchEventType {
    TOUCH_EVENT_BEGAN = 0,
    TOUCH_EVENT_MOVED = 1,
    TOUCH_EVENT_ENDED = 2,
    TOUCH_EVENT_CANCELED = 3
};

// Where a texture name is looked up: a file, or a frame of the sprite-frame cache.
enum TextureResType { UI_TEX_TYPE_LOCAL = 0, UI_TEX_TYPE_PLIST = 1 };

enum BrightStyle { BRIGHT_NONE = -1, BRIGHT_NORMAL = 0, BRIGHT_HIGHLIGHT = 1 };

using SEL_TouchEvent = void (Ref::*)(Ref* sender, TouchEventType type);

// Base of the layout-file widgets. A widget is a node whose touch handling the touch group
// drives: the group asks the top-most enabled, touchable widget under the finger, which then
// hears the moves and the end of that touch. Ending outside the widget (or after a scrolling
// parent took the touch over) reports cancelled instead of ended. Pictures a widget draws are
// kept apart from its children, so that removing or cloning children never touches them.
class Widget : public Node {
public:
    static Widget* create();

    Widget();
    ~Widget() override;
    bool init() override;

    // Direct child widget of that name, or nothing.
    Widget* getChildByName(const std::string& name) const;
    // Depth-first among all descendant widgets.
    Widget* seekWidgetByName(const std::string& name) const;
    Widget* seekWidgetByTag(int tag) const;
    // Child widgets in drawing order.
    std::vector<Widget*> getWidgetChildren() const;

    virtual void setSize(const Size& size);
    const Size& getSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;
    // With size ignored, the widget takes the size of its picture.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return m_ignoreSize; }
    // The anchor point in world coordinates.
    Point getWorldPosition() const;

    virtual void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    // A widget that is not bright shows its disabled picture.
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return m_brightStyle; }
    // Focused while a touch presses it; a focused bright widget shows its highlight.
    void setFocused(bool focused);
    bool isFocused() const { return m_focused; }

    void addTouchEventListener(Ref* target, SEL_TouchEvent selector);
    void addTouchEventListener(std::function<void(Ref*, TouchEventType)> listener);

    // World point inside the content rect (or the touch area where a widget sets one).
    virtual bool hitTest(const Point& worldPoint) const;
    // False when a clipping ancestor hides the point.
    bool clippingParentAreaContainPoint(const Point& worldPoint) const;
    virtual bool isClippingEnabled() const { return false; }

    // Driven by the touch group; onTouchBegan answers whether the widget keeps the touch.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // A child's touch passes through its ancestors, so a scrolling parent can take it over.
    virtual void interceptTouchEvent(TouchEventType phase, Widget* sender, const Point& point);
    // Called by a parent that took the touch over: the rest of it reports cancelled.
    void loseTouch();
    const Point& getTouchStartPos() const { return m_touchStartPos; }
    const Point& getTouchMovePos() const { return m_touchMovePos; }
    const Point& getTouchEndPos() const { return m_touchEndPos; }

    // A copy of this widget and its child widgets, with listeners left behind.
    Widget* clone() const;
    // The class name the layout reader knows it by.
    virtual std::string getDescription() const { return "Widget"; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* model);
    virtual void copyClonedWidgetChildren(const Widget* model);
    // The nodes whose widgets count as this widget's children (a scroll view's inner container
    // holds them).
    virtual const std::vector<Node*>& getWidgetChildNodes() const { return getChildren(); }
    void copyProperties(const Widget* model);
    virtual void onSizeChanged() {}
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // The pictures drawn for the widget itself, beneath its children; retained. A tinted one
    // takes the widget's displayed colour; every one takes its displayed opacity.
    void addRenderer(Node* renderer, bool tinted = true);
    void addRenderer(Node* renderer, size_t index, bool tinted);
    void removeRenderer(Node* renderer);
    // A sprite or 9-slice sprite of a file or a frame, or nothing (logged) when it cannot be found.
    static Node* createPicture(const std::string& name, TextureResType type, bool scale9, const Rect& capInsets);
    // Centres a picture in the rect (0, 0, size), stretched to it unless the size is empty.
    static void fitPicture(Node* picture, const Size& size, float zoom = 1);
    // The unscaled size of a picture.
    static Size pictureSize(Node* picture);
    void sendTouchEvent(TouchEventType type);
    // A touch ended inside the widget (a tap); reports ended.
    virtual void releaseUpEvent();
    void passToParents(TouchEventType phase, Widget* sender, const Point& point);

    std::vector<Node*> m_renderers;
    std::vector<Node*> m_untinted;
    bool m_ignoreSize = false;

private:
    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_focused = false;
    bool m_touchLost = false;
    BrightStyle m_brightStyle = BRIGHT_NONE;
    Ref* m_listenerTarget = nullptr;
    SEL_TouchEvent m_listenerSelector = nullptr;
    std::function<void(Ref*, TouchEventType)> m_listener;
    Point m_touchStartPos;
    Point m_touchMovePos;
    Point m_touchEndPos;
};

} // namespace ui
} // namespace engine

#define toucheventselector(method) static_cast<engine::ui::SEL_TouchEvent>(&method)
