/*
 * Scrolls by moving one inner container inside a clipped view. Children calls are forwarded to
 * that container, and dragging, gliding, timed scrolls and jumps all move it through
 * setInnerPosition, which also works out the events. A press stops whatever is running; moves
 * shift the container at once, and the release either springs it back, lets it glide or leaves it.
 * Per frame, update serves just one of these states: drag first, then glide, then timed scroll.
 * The position limits are computed afresh from both sizes when needed, so they follow size
 * changes.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/ext/ScrollSwitch.h"
#include "engine/platform/ConsoleLog.h"
#include "engine/storage/UserDefault.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace ui {

namespace {

// How long a container that was pulled past its bounds takes to spring back.
const float kBounceBackTime = 0.2f;
// A flick's speed keeps this part of itself each second; below the stop speed it ends.
const float kInertiaDecayPerSecond = 0.05f;
// Compared with the velocity's length in position units per second. It is also the least speed at
// which a release starts a glide.
const float kInertiaStopSpeed = 20;

} // namespace

ScrollView* ScrollView::create()
{
    return createWithInit<ScrollView>();
}

ScrollView::ScrollView() = default;

bool ScrollView::init()
{
    if (!Layout::init()) {
        return false;
    }
    m_inner = Layout::create();
    // The base version is called by name because this class's addChild forwards to m_inner and
    // would add the container to itself.
    Layout::addChild(m_inner, 0, m_inner->getTag());
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void ScrollView::onEnter()
{
    Layout::onEnter();
    // Drag speed, gliding and timed scrolls all advance in update, so none of them works without
    // this.
    scheduleUpdate();
}

void ScrollView::onExit()
{
    unscheduleUpdate();
    Layout::onExit();
}

void ScrollView::addChild(Node* child, int zOrder, int tag)
{
    m_inner->addChild(child, zOrder, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    m_inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    m_inner->removeAllChildrenWithCleanup(cleanup);
}

const std::vector<Node*>& ScrollView::getWidgetChildNodes() const
{
    // Reports the container's children rather than the container, matching addChild, which puts
    // them there.
    return m_inner->getChildren();
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    const Size& view = getContentSize();
    Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    m_inner->setSize(inner);
    // Lines up the top edges: a view 100 high with a container 300 high gives y = -200. The
    // position is set directly, so no scroll events are sent.
    m_inner->setPosition(Point(0, view.height - inner.height));
}

const Size& ScrollView::getInnerContainerSize() const
{
    return m_inner->getContentSize();
}

void ScrollView::onSizeChanged()
{
    Layout::onSizeChanged();
    // The size may change before init has made the container.
    if (m_inner) {
        setInnerContainerSize(m_inner->getContentSize());
    }
}

void ScrollView::addEventListenerScrollView(Ref* target, SEL_ScrollViewEvent selector)
{
    m_target = target;
    m_selector = selector;
}

Point ScrollView::minPosition() const
{
    const Size& view = getContentSize();
    const Size& inner = m_inner->getContentSize();
    // The min with 0 keeps the range valid for a container no larger than the view: both limits
    // are then 0 and it can't move.
    return Point(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Point ScrollView::clamped(const Point& position) const
{
    Point low = minPosition();
    // With a lower limit of -200, a position of -250 becomes -200 and 30 becomes 0.
    return Point(std::min(0.0f, std::max(low.x, position.x)), std::min(0.0f, std::max(low.y, position.y)));
}

void ScrollView::setInnerPosition(const Point& position)
{
    Point before = m_inner->getPosition();
    m_inner->setPosition(position);
    if (before == position) {
        return;
    }
    sendEvent(SCROLLVIEW_EVENT_SCROLLING);
    Point low = minPosition();
    // End events fire on arrival, not while resting there or going beyond. With low.y at -200, a
    // move from -150 to -200 reports the top, but a further pull to -210 reports only scrolling.
    if (position.y <= low.y && before.y > low.y) {
        sendEvent(SCROLLVIEW_EVENT_SCROLL_TO_TOP);
    }
    if (position.y >= 0 && before.y < 0) {
        sendEvent(SCROLLVIEW_EVENT_SCROLL_TO_BOTTOM);
    }
    if (position.x >= 0 && before.x < 0) {
        sendEvent(SCROLLVIEW_EVENT_SCROLL_TO_LEFT);
    }
    if (position.x <= low.x && before.x > low.x) {
        sendEvent(SCROLLVIEW_EVENT_SCROLL_TO_RIGHT);
    }
}

void ScrollView::jumpToTop()
{
    stopScrolling();
    setInnerPosition(Point(m_inner->getPositionX(), minPosition().y));
}

void ScrollView::jumpToBottom()
{
    stopScrolling();
    setInnerPosition(Point(m_inner->getPositionX(), 0));
}

void ScrollView::jumpToLeft()
{
    stopScrolling();
    setInnerPosition(Point(0, m_inner->getPositionY()));
}

void ScrollView::jumpToRight()
{
    stopScrolling();
    setInnerPosition(Point(minPosition().x, m_inner->getPositionY()));
}

void ScrollView::jumpToTopLeft()
{
    stopScrolling();
    setInnerPosition(Point(0, minPosition().y));
}

void ScrollView::jumpToPercentVertical(float percent)
{
    stopScrolling();
    // The share is inverted because the top is the lowest y. With a lower limit of -200, 0 percent
    // gives -200, 25 gives -150 and 100 gives 0.
    setInnerPosition(Point(m_inner->getPositionX(), minPosition().y * (1 - percent / 100)));
}

void ScrollView::jumpToPercentHorizontal(float percent)
{
    stopScrolling();
    // Not inverted, since the left end is x = 0: with a lower limit of -200, 25 percent gives -50.
    setInnerPosition(Point(minPosition().x * percent / 100, m_inner->getPositionY()));
}

void ScrollView::jumpToPercentBothDirection(const Point& percent)
{
    stopScrolling();
    Point low = minPosition();
    setInnerPosition(Point(low.x * percent.x / 100, low.y * (1 - percent.y / 100)));
}

void ScrollView::scrollToTop(float time, bool attenuated)
{
    startAutoScroll(Point(m_inner->getPositionX(), minPosition().y), time, attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated)
{
    startAutoScroll(Point(m_inner->getPositionX(), 0), time, attenuated);
}

void ScrollView::scrollToLeft(float time, bool attenuated)
{
    startAutoScroll(Point(0, m_inner->getPositionY()), time, attenuated);
}

void ScrollView::scrollToRight(float time, bool attenuated)
{
    startAutoScroll(Point(minPosition().x, m_inner->getPositionY()), time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated)
{
    startAutoScroll(Point(m_inner->getPositionX(), minPosition().y * (1 - percent / 100)), time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated)
{
    startAutoScroll(Point(minPosition().x * percent / 100, m_inner->getPositionY()), time, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Point& percent, float time, bool attenuated)
{
    Point low = minPosition();
    startAutoScroll(Point(low.x * percent.x / 100, low.y * (1 - percent.y / 100)), time, attenuated);
}

void ScrollView::stopScrolling()
{
    m_autoScrolling = false;
    m_coasting = false;
}

void ScrollView::startAutoScroll(const Point& destination, float time, bool attenuated)
{
    stopScrolling();
    // Jumps at once; a time of zero would otherwise end up as a divisor in update.
    if (time <= 0) {
        setInnerPosition(destination);
        return;
    }
    m_autoScrolling = true;
    m_autoStart = m_inner->getPosition();
    m_autoDestination = destination;
    m_autoTime = time;
    m_autoElapsed = 0;
    m_autoAttenuated = attenuated;
}

void ScrollView::update(float dt)
{
    if (m_dragging) {
        // Speed is the distance collected since the last frame over its time, so holding the
        // finger still for a frame resets it to zero and a release after that doesn't glide.
        m_velocity = dt > 0 ? m_movedThisFrame / dt : Point();
        m_movedThisFrame = Point();
        return;
    }
    if (m_coasting) {
        coast(dt);
        return;
    }
    if (!m_autoScrolling) {
        return;
    }
    m_autoElapsed += dt;
    float t = std::min(1.0f, m_autoElapsed / m_autoTime);
    // Attenuated progress runs ahead early and flattens out: at half the time it is 1 - 0.5 * 0.5
    // = 0.75.
    float progress = m_autoAttenuated ? 1 - (1 - t) * (1 - t) : t;
    if (t >= 1) {
        // Cleared before the container moves, because a listener may start a new scroll from the
        // event, and clearing the flag afterwards would cancel it.
        m_autoScrolling = false;
    }
    setInnerPosition(m_autoStart + (m_autoDestination - m_autoStart) * progress);
}

void ScrollView::saveInnerContainerPosition(const std::string& key) const
{
    char text[64];
    std::snprintf(text, sizeof(text), "%f,%f", m_inner->getPositionX(), m_inner->getPositionY());
    UserDefault::getInstance()->setStringForKey(key.c_str(), text);
}

bool ScrollView::restoreInnerContainerPosition(const std::string& key)
{
    std::string text = UserDefault::getInstance()->getStringForKey(key.c_str(), "");
    if (text.empty()) {
        return false;
    }
    float x = 0;
    float y = 0;
    if (std::sscanf(text.c_str(), "%f,%f", &x, &y) != 2) {
        consoleLog("ScrollView: saved position under %s is not \"x,y\": %s", key.c_str(), text.c_str());
        return false;
    }
    stopScrolling();
    // The sizes may differ from those at saving time, so the old position could lie outside
    // today's limits.
    setInnerPosition(clamped(Point(x, y)));
    return true;
}

void ScrollView::handlePress(const Point& point)
{
    stopScrolling();
    m_velocity = Point();
    m_movedThisFrame = Point();
    m_dragging = true;
    m_lastPoint = point;
}

void ScrollView::handleMove(const Point& point)
{
    if (!m_dragging || !ScrollSwitch::isEnabled()) {
        return;
    }
    Point delta = point - m_lastPoint;
    m_lastPoint = point;
    // A locked axis is zeroed before the distance is collected, so it adds neither movement nor
    // glide speed. With SCROLLVIEW_DIR_NONE both axes are zeroed.
    if (m_direction != SCROLLVIEW_DIR_HORIZONTAL && m_direction != SCROLLVIEW_DIR_BOTH) {
        delta.x = 0;
    }
    if (m_direction != SCROLLVIEW_DIR_VERTICAL && m_direction != SCROLLVIEW_DIR_BOTH) {
        delta.y = 0;
    }
    m_movedThisFrame += delta;
    Point next = m_inner->getPosition() + delta;
    setInnerPosition(m_bounce ? next : clamped(next));
}

// After a flick the container glides on, slowing down, until it stops or meets an end.
void ScrollView::coast(float dt)
{
    // Raising the factor to dt makes the slowdown independent of the frame rate: a speed of 1000
    // is 50 after one second, whether that took 30 frames or 60.
    m_velocity = m_velocity * std::pow(kInertiaDecayPerSecond, dt);
    Point next = m_inner->getPosition() + m_velocity * dt;
    Point inside = clamped(next);
    // Reaching a limit on either axis ends the whole glide, including movement along the other
    // axis.
    bool blocked = inside != next;
    setInnerPosition(inside);
    if (blocked || m_velocity.getLength() < kInertiaStopSpeed) {
        m_coasting = false;
    }
}

void ScrollView::handleRelease()
{
    if (!m_dragging) {
        return;
    }
    m_dragging = false;
    Point inside = clamped(m_inner->getPosition());
    // Springing back comes before gliding, so a flick released past a limit returns to it whatever
    // its speed.
    if (inside != m_inner->getPosition()) {
        startAutoScroll(inside, kBounceBackTime, true);
    } else if (m_inertia && m_velocity.getLength() >= kInertiaStopSpeed) {
        m_coasting = true;
    }
}

void ScrollView::sendEvent(ScrollviewEventType type)
{
    if (m_target && m_selector) {
        (m_target->*m_selector)(this, type);
    }
}

Widget* ScrollView::createCloneInstance() const
{
    return ScrollView::create();
}

void ScrollView::copySpecialProperties(const Widget* model)
{
    Layout::copySpecialProperties(model);
    if (auto* view = dynamic_cast<const ScrollView*>(model)) {
        m_direction = view->m_direction;
        m_bounce = view->m_bounce;
        setInnerContainerSize(view->getInnerContainerSize());
        // Has to follow setInnerContainerSize, which moves the container back to the top-left
        // corner.
        m_inner->setPosition(view->m_inner->getPosition());
    }
}

} // namespace ui
} // namespace engine
