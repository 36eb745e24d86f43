/*
 * Scrolls by moving a container node under a fixed view rectangle; the container's position is the
 * content offset. A drag moves it through setContentOffset, and lifting the finger sends it back
 * inside the limits with a short animation that update advances. The content size is the
 * container's, so hit tests and clipping use m_viewSize instead. One touch is followed at a time,
 * with m_touchId at -1 when there is none.
 */
#include "engine/ext/ScrollView.h"

#include "engine/base/Rect.h"
#include "engine/ext/ScrollSwitch.h"
#include "engine/core/Touch.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

namespace {

const float kAnimatedOffsetTime = 0.15f;
// Travel a finger makes before the view counts the touch as a drag.
const float kMoveThreshold = 7;

} // namespace

ScrollView* ScrollView::create()
{
    return create(Size(200, 200));
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = new ScrollView();
    if (view->initWithViewSize(viewSize, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ScrollView::ScrollView() = default;

ScrollView::~ScrollView()
{
    if (m_container) {
        m_container->release();
    }
}

bool ScrollView::init()
{
    return initWithViewSize(Size(200, 200));
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!Layer::init()) {
        return false;
    }
    // Made after Layer::init, so size calls during that step go to the layer itself through the
    // null checks in setContentSize and getContentSize.
    setContainer(container ? container : Layer::create());
    setViewSize(viewSize);
    // Taps on the content (grids, buttons) and paging parents must still see the touch.
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void ScrollView::onEnter()
{
    Layer::onEnter();
    // update moves animated offsets, so an animation advances only while the view is entered.
    scheduleUpdate();
}

void ScrollView::onExit()
{
    unscheduleUpdate();
    Layer::onExit();
}

void ScrollView::setViewSize(const Size& size)
{
    m_viewSize = size;
}

void ScrollView::setContainer(Node* container)
{
    // A null container is ignored, so once one is set the view keeps having one; the offset
    // methods use it unchecked.
    if (!container || container == m_container) {
        return;
    }
    if (m_container) {
        removeChild(m_container);
    }
    assignRetained(m_container, container);
    m_container->ignoreAnchorPointForPosition(false);
    // With the anchor at the bottom left, the position is directly the offset that the limits are
    // computed for.
    m_container->setAnchorPoint(Point(0, 0));
    m_container->setPosition(Point(0, 0));
    addChild(m_container);
}

void ScrollView::setContentSize(const Size& size)
{
    if (m_container) {
        m_container->setContentSize(size);
    } else {
        Layer::setContentSize(size);
    }
}

const Size& ScrollView::getContentSize() const
{
    return m_container ? m_container->getContentSize() : Layer::getContentSize();
}

// The offset at which the content's far edge meets the view's: a view 200 wide over content 500
// wide at scale 1 gives -300. The container's scale counts, so zoomed content gets a longer range.
Point ScrollView::minContainerOffset() const
{
    const Size& content = getContentSize();
    return Point(m_viewSize.width - content.width * m_container->getScaleX(),
        m_viewSize.height - content.height * m_container->getScaleY());
}

Point ScrollView::maxContainerOffset() const
{
    return Point(0, 0);
}

Point ScrollView::clamped(const Point& offset) const
{
    Point low = minContainerOffset();
    Point high = maxContainerOffset();
    // The lower limit is applied last and wins when the content is smaller than the view: view 200
    // and content 100 give a limit of 100, which is then the result for any offset.
    return Point(std::max(low.x, std::min(high.x, offset.x)), std::max(low.y, std::min(high.y, offset.y)));
}

void ScrollView::setContentOffset(const Point& offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kAnimatedOffsetTime);
        return;
    }
    // A direct move cancels a running animation, which would otherwise overwrite the position at
    // the next update.
    m_animating = false;
    // A bounceable view may pass the limits here; relocateContainer brings it back when the touch
    // ends.
    m_container->setPosition(m_bounceable ? offset : clamped(offset));
    didScroll();
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float duration)
{
    // A duration of zero must not reach update, which divides by it.
    if (duration <= 0) {
        setContentOffset(offset, false);
        return;
    }
    m_animating = true;
    m_animationStart = m_container->getPosition();
    m_animationEnd = offset;
    m_animationTime = duration;
    m_animationElapsed = 0;
}

Point ScrollView::getContentOffset() const
{
    return m_container->getPosition();
}

void ScrollView::update(float dt)
{
    if (!m_animating) {
        return;
    }
    m_animationElapsed += dt;
    // Progress is linear and capped at 1, so a long frame cannot overshoot: 0.05 s into 0.15 s is
    // a third of the way.
    float t = std::min(1.0f, m_animationElapsed / m_animationTime);
    m_container->setPosition(m_animationStart + (m_animationEnd - m_animationStart) * t);
    // Cleared before didScroll, so an animation that the delegate starts from its callback is
    // kept.
    if (t >= 1) {
        m_animating = false;
    }
    didScroll();
}

void ScrollView::didScroll()
{
    if (m_delegate) {
        m_delegate->scrollViewDidScroll(this);
    }
}

bool ScrollView::isPointInView(const Point& worldPoint) const
{
    return Rect(0, 0, m_viewSize.width, m_viewSize.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool ScrollView::ccTouchBegan(Touch* touch, TouchEvent*)
{
    // A hidden view, or one under a hidden ancestor, takes no touches.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    if (m_touchId != -1 || !ScrollSwitch::isEnabled() || !isPointInView(touch->getLocation())) {
        return false;
    }
    m_touchId = touch->getID();
    m_dragging = true;
    m_touchMoved = false;
    // A finger put down stops a running animation where it is.
    m_animating = false;
    m_lastPoint = touch->getLocation();
    return true;
}

void ScrollView::ccTouchMoved(Touch* touch, TouchEvent*)
{
    if (touch->getID() != m_touchId || !m_dragging) {
        return;
    }
    Point point = touch->getLocation();
    // Small jitter is not a drag. m_lastPoint stays put meanwhile, so the first real move covers
    // the whole way: from 100, a move to 105 is ignored and one to 110 scrolls by 10. After that
    // the threshold no longer applies.
    if (!m_touchMoved && point.getDistance(touch->getStartLocation()) < kMoveThreshold) {
        return;
    }
    m_touchMoved = true;
    Point delta = point - m_lastPoint;
    m_lastPoint = point;
    if (m_direction == kScrollViewDirectionVertical) {
        delta.x = 0;
    } else if (m_direction == kScrollViewDirectionHorizontal) {
        delta.y = 0;
    } else if (m_direction == kScrollViewDirectionNone) {
        // The touch still counts as moved, but the content stays where it is.
        return;
    }
    setContentOffset(m_container->getPosition() + delta, false);
}

void ScrollView::ccTouchEnded(Touch* touch, TouchEvent*)
{
    if (touch->getID() != m_touchId) {
        return;
    }
    m_touchId = -1;
    m_dragging = false;
    relocateContainer();
}

void ScrollView::ccTouchCancelled(Touch* touch, TouchEvent* event)
{
    ccTouchEnded(touch, event);
}

// Does nothing when the offset is already within the limits; otherwise it animates to the nearest
// allowed one.
void ScrollView::relocateContainer()
{
    Point inside = clamped(m_container->getPosition());
    if (inside != m_container->getPosition()) {
        setContentOffset(inside, true);
    }
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentToWorld)
{
    if (!isVisible() || !m_clipping || !renderer) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    // The rectangle is in the view's own space, so the clip needs the full node-to-world
    // transform, whereas Layer::visit takes the parent's. The push must be matched by popClip, or
    // the clip would stay on for later nodes.
    renderer->pushClip(parentToWorld * nodeToParentTransform(), Rect(0, 0, m_viewSize.width, m_viewSize.height));
    Layer::visit(renderer, parentToWorld);
    renderer->popClip();
}

} // namespace engine
