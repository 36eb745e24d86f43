#pragma once

#include "engine/widgets/DragLayout.h"

namespace engine {
namespace ui {

enum SCROLLVIEW_DIR {
    SCROLLVIEW_DIR_NONE = 0,
    SCROLLVIEW_DIR_VERTICAL = 1,
    SCROLLVIEW_DIR_HORIZONTAL = 2,
    SCROLLVIEW_DIR_BOTH = 3
};

enum ScrollviewEventType {
    SCROLLVIEW_EVENT_SCROLL_TO_TOP = 0,
    SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM = 1,
    SCROLLVIEW_EVENT_SCROLL_TO_LEFT = 2,
    SCROLLVIEW_EVENT_SCROLL_TO_RIGHT = 3,
    SCROLLVIEW_EVENT_SCROLLING = 4
};

using SEL_ScrollViewEvent = void (Ref::*)(Ref* sender, ScrollviewEventType type);

// A clipping panel (the view) over a larger inner container that holds its children. Dragging
// moves the container along the allowed axes; a drag that starts on a child widget and goes
// further than a few points takes the touch from the child. Without bounce the container stays
// within its bounds; with bounce it follows the finger past them and springs back on release.
// The container is placed by its bottom-left corner: x 0 and y = view height - inner height
// show the top-left corner, (view width - inner width, 0) the bottom-right one.
class ScrollView : public DragLayout {
public:
    static ScrollView* create();

    ScrollView();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Children go into the inner container.
    using Layout::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    Layout* getInnerContainer() const { return m_inner; }
    // Never smaller than the view; the top-left corner is shown afterwards.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setDirection(SCROLLVIEW_DIR direction) { m_direction = direction; }
    SCROLLVIEW_DIR getDirection() const { return m_direction; }
    void setBounceEnabled(bool enabled) { m_bounce = enabled; }
    bool isBounceEnabled() const { return m_bounce; }
    // A flick makes the container glide on and slow down after the finger left (on by default).
    void setInertiaScrollEnabled(bool enabled) { m_inertia = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertia; }
    bool isCoasting() const { return m_coasting; }
    void addEventListenerScrollView(Ref* target, SEL_ScrollViewEvent selector);

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToTopLeft();
    // 0 is the top (or left) end, 100 the bottom (or right) end.
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Point& percent);
    // Moves there in the given time; attenuated, the move slows down towards its end.
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentBothDirection(const Point& percent, float time, bool attenuated);
    bool isAutoScrolling() const { return m_autoScrolling; }

    // The inner container's position kept in the settings store as the text "x,y".
    void saveInnerContainerPosition(const std::string& key) const;
    // Restores a saved position, kept within the current bounds; false when none was saved.
    bool restoreInnerContainerPosition(const std::string& key);

    void update(float dt) override;

    std::string getDescription() const override { return "ScrollView"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    const std::vector<Node*>& getWidgetChildNodes() const override;
    void onSizeChanged() override;

    void handlePress(const Point& point) override;
    void handleMove(const Point& point) override;
    void handleRelease() override;
    // The container's position limits: min is the bottom-right end, max (0, 0) the other.
    Point minPosition() const;
    Point clamped(const Point& position) const;
    void setInnerPosition(const Point& position);
    void startAutoScroll(const Point& destination, float time, bool attenuated);
    void coast(float dt);
    void stopScrolling();
    void sendEvent(ScrollviewEventType type);

    Layout* m_inner = nullptr;

private:
    SCROLLVIEW_DIR m_direction = SCROLLVIEW_DIR_VERTICAL;
    bool m_bounce = false;
    bool m_dragging = false;
    Point m_lastPoint;
    bool m_inertia = true;
    bool m_coasting = false;
    Point m_velocity;
    Point m_movedThisFrame;
    bool m_autoScrolling = false;
    Point m_autoStart;
    Point m_autoDestination;
    float m_autoTime = 0;
    float m_autoElapsed = 0;
    bool m_autoAttenuated = false;
    Ref* m_target = nullptr;
    SEL_ScrollViewEvent m_selector = nullptr;
};

} // namespace ui
} // namespace engine

#define scrollvieweventselector(method) static_cast<engine::ui::SEL_ScrollViewEvent>(&method)
