#pragma once

#include "engine/ext/ViewSizeProvider.h"
#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

enum ScrollViewDirection {
    kScrollViewDirectionNone = -1,
    kScrollViewDirectionHorizontal = 0,
    kScrollViewDirectionVertical = 1,
    kScrollViewDirectionBoth = 2
};

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView*) {}
};

// A view-sized window onto a container node that a finger drags along the allowed axes. The
// content offset is the container's position: (0, 0) shows its bottom-left corner, and
// (view width - content width, view height - content height) its top-right one. Without bounce the
// offset stays within those bounds; with bounce a drag may pull past them and the container
// springs back on release. Drawing is clipped to the view. It claims touches without swallowing
// them, so handlers inside or behind it still see them. getContentSize and setContentSize
// are the container's size.
class ScrollView : public Layer, public ViewSizeProvider {
public:
    static ScrollView* create();
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);

    ScrollView();
    ~ScrollView() override;
    bool init() override;
    virtual bool initWithViewSize(const Size& viewSize, Node* container = nullptr);
    void onEnter() override;
    void onExit() override;

    void setViewSize(const Size& size);
    Size getViewSize() const override { return m_viewSize; }
    Node* getContainer() const { return m_container; }
    void setContainer(Node* container);
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;

    void setContentOffset(const Point& offset, bool animated = false);
    // Moves there over the given time.
    void setContentOffsetInDuration(const Point& offset, float duration);
    Point getContentOffset() const;
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    bool isAnimating() const { return m_animating; }

    void setDirection(ScrollViewDirection direction) { m_direction = direction; }
    ScrollViewDirection getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clipping = clipping; }
    bool isClippingToBounds() const { return m_clipping; }
    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    // A world point inside the view's rect.
    bool isPointInView(const Point& worldPoint) const;

    bool ccTouchBegan(Touch* touch, TouchEvent* event) override;
    void ccTouchMoved(Touch* touch, TouchEvent* event) override;
    void ccTouchEnded(Touch* touch, TouchEvent* event) override;
    void ccTouchCancelled(Touch* touch, TouchEvent* event) override;
    void update(float dt) override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;

protected:
    Point clamped(const Point& offset) const;
    void relocateContainer();
    // Told after every change of the offset.
    virtual void didScroll();

    Node* m_container = nullptr;
    Size m_viewSize;

private:
    ScrollViewDirection m_direction = kScrollViewDirectionBoth;
    bool m_bounceable = true;
    bool m_clipping = true;
    ScrollViewDelegate* m_delegate = nullptr;
    bool m_dragging = false;
    bool m_touchMoved = false;
    int m_touchId = -1;
    Point m_lastPoint;
    bool m_animating = false;
    Point m_animationStart;
    Point m_animationEnd;
    float m_animationTime = 0;
    float m_animationElapsed = 0;
};

} // namespace engine
