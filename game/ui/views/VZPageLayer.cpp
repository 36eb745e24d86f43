/*
 * Shows the current page at the container's origin with its neighbours one view size away, and
 * turns pages by sliding the container. A drag moves the container directly; on release it either
 * slides back or goes through nextPage or frontPage, which change m_currentPage before the slide
 * starts. When the slide ends, moveEnded rebuilds the pages around the new index and puts the
 * container back at zero. m_animating holds off further turns and new touches in between. Data
 * source and view size must be set before reloadData builds the first pages.
 */
#include "game/ui/views/VZPageLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Rect.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/render/Renderer.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/views/VZPageLayerDataSource.h"
#include "game/ui/views/VZPageLayerDelegate.h"

#include <algorithm>
#include <cmath>

namespace {

// Points per second of a page slide, and its longest duration.
const float kSlideSpeed = 200;
const float kLongestSlide = 0.3f;

// Searches the whole subtree but not the node itself, which matters because a page layer is a
// ViewSizeProvider too.
bool hasViewSizeBelow(const engine::Node* node)
{
    for (const engine::Node* child : node->getChildren()) {
        if (dynamic_cast<const engine::ViewSizeProvider*>(child) || hasViewSizeBelow(child)) {
            return true;
        }
    }
    return false;
}

} // namespace

VZPageLayer::VZPageLayer()
{
    VZLeakUtils::share()->addClass("VZPageLayer");
}

VZPageLayer::~VZPageLayer()
{
    // Null if initWithDirection failed before making the cache. Cached pages may be outside the
    // container with their actions intact, because buildPages detaches them without cleanup, so
    // they are cleaned up here.
    if (m_pageCache) {
        for (const auto& element : *m_pageCache) {
            static_cast<engine::Node*>(element.getObject())->cleanup();
        }
        m_pageCache->release();
    }
    VZLeakUtils::share()->removeClass("VZPageLayer");
}

VZPageLayer* VZPageLayer::create(int direction)
{
    auto* layer = new VZPageLayer();
    if (layer->initWithDirection(direction)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool VZPageLayer::initWithDirection(int direction)
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_direction = direction;
    setAnchorPoint(engine::Point(0, 0));
    setSwallowsTouches(false);
    setTouchPriority(m_Priority);
    setTouchEnabled(true);
    m_pageCache = engine::Dictionary::create();
    // Balanced by the release in the destructor.
    m_pageCache->retain();
    setContainer(engine::Layer::create());
    return true;
}

void VZPageLayer::setPriority(int priority)
{
    m_Priority = priority;
    setTouchPriority(priority);
}

void VZPageLayer::setContainer(engine::Layer* container)
{
    // Null is refused because the rest of the class uses m_container unchecked. Pages are not
    // carried over: a new container stays empty until the next build.
    if (!container || container == m_container) {
        return;
    }
    if (m_container) {
        m_container->removeFromParent();
    }
    m_container = container;
    addChild(container);
}

void VZPageLayer::setViewSize(const engine::Size& size)
{
    // Also the page spacing, the touch area and the clip. Pages already placed keep their
    // positions until the next build.
    m_viewSize = size;
    setContentSize(size);
}

int VZPageLayer::pageCount() const
{
    return m_dataSource ? m_dataSource->numOfPages(const_cast<VZPageLayer*>(this)) : 0;
}

bool VZPageLayer::hasNextPage() const
{
    return m_currentPage + 1 < pageCount();
}

bool VZPageLayer::hasFrontPage() const
{
    return m_currentPage > 0;
}

void VZPageLayer::reloadData()
{
    for (const auto& element : *m_pageCache) {
        static_cast<engine::Node*>(element.getObject())->cleanup();
    }
    // Emptied before the build, so the data source is asked for new nodes instead of the old ones
    // being shown again.
    m_pageCache->removeAllObjects();
    buildPages();
    if (m_delegate) {
        m_delegate->pageChange(this, m_currentPage);
        m_delegate->pageLayerInitComplete(this);
    }
}

// Needs a data source; buildPages checks for one before it gets here. A null page is not cached,
// so it is asked for again at the next build.
engine::Node* VZPageLayer::pageAt(int index)
{
    auto* page = static_cast<engine::Node*>(m_pageCache->objectForKey(index));
    if (!page) {
        page = m_dataSource->nodeOfPageAtIndex(this, index);
        if (page && m_ISCache) {
            m_pageCache->setObject(page, index);
        }
    }
    return page;
}

void VZPageLayer::addPage(int index, const engine::Point& position)
{
    engine::Node* page = pageAt(index);
    if (!page) {
        return;
    }
    page->setPosition(position);
    m_container->addChild(page);
}

void VZPageLayer::buildPages()
{
    // No cleanup, so cached pages keep their actions and can be added again. Emptying the
    // container first also leaves them without a parent, which addPage relies on.
    m_container->removeAllChildrenWithCleanup(false);
    m_container->setPosition(engine::Point(0, 0));
    if (!m_dataSource) {
        return;
    }
    int count = pageCount();
    // With 5 pages, index 7 becomes 4. With none, count - 1 is -1 and the outer max gives 0.
    m_currentPage = std::max(0, std::min(m_currentPage, count - 1));
    // No pages: nothing to ask the data source for.
    if (count == 0) {
        return;
    }
    addPage(m_currentPage, engine::Point(0, 0));
    if (m_currentPage > 0) {
        addPage(m_currentPage - 1, -nextSide());
    }
    if (m_currentPage + 1 < count) {
        addPage(m_currentPage + 1, nextSide());
    }
}

// Where the next page lies; the container moves the opposite way to show it.
engine::Point VZPageLayer::nextSide() const
{
    return isHorizontal() ? engine::Point(m_viewSize.width, 0) : engine::Point(0, -m_viewSize.height);
}

engine::Point VZPageLayer::frontSide() const
{
    return -nextSide();
}

// The callback rebuilds the pages even after a slide back to zero. A 320 point slide would need
// 1.6 seconds and is cut to 0.3; a 40 point return takes 0.2.
void VZPageLayer::moveTo(const engine::Point& position)
{
    // Only horizontal travel takes time, so vertical layers turn at once.
    float duration = std::min(std::fabs(position.x - m_container->getPositionX()) / kSlideSpeed, kLongestSlide);
    m_animating = true;
    float frame = static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
    // The extra frame lets the end position be drawn before moveEnded swaps the pages.
    m_container->runAction(engine::Sequence::create({engine::MoveTo::create(duration, position),
        engine::DelayTime::create(frame), engine::CallFunc::create(this, callfunc_selector(VZPageLayer::moveEnded))}));
}

void VZPageLayer::moveEnded()
{
    // The build uses m_currentPage as it is now, including an index that jumpToPage stored during
    // the slide. In a view 320 wide, the next page sits at 320 with the container at -320;
    // afterwards both are at 0, so nothing jumps on screen.
    m_animating = false;
    buildPages();
}

void VZPageLayer::playSlide() const
{
    engine::SimpleAudioEngine::getInstance()->playEffect("slide.mp3", false);
}

void VZPageLayer::nextPage()
{
    if (m_animating) {
        return;
    }
    if (hasNextPage()) {
        // The delegate hears of the new index while the slide is still running.
        ++m_currentPage;
        moveTo(-nextSide());
        if (m_delegate) {
            m_delegate->pageChange(this, m_currentPage);
        }
    } else if (m_moved) {
        moveTo(engine::Point(0, 0));
    }
    playSlide();
}

void VZPageLayer::frontPage()
{
    if (m_animating) {
        return;
    }
    if (hasFrontPage()) {
        --m_currentPage;
        moveTo(-frontSide());
        if (m_delegate) {
            m_delegate->pageChange(this, m_currentPage);
        }
    } else if (m_moved) {
        moveTo(engine::Point(0, 0));
    }
    playSlide();
}

void VZPageLayer::jumpToPage(int index)
{
    if (index < 0) {
        Log::sharedLog()->logInfo(3, "VZPageLayer: no page %d", index);
        return;
    }
    if (index == m_currentPage) {
        return;
    }
    int old = m_currentPage;
    m_currentPage = index;
    // The running slide's rebuild will show the stored index, so no second slide is started.
    if (m_animating) {
        return;
    }
    if (index < pageCount()) {
        // The slide runs away from the side the new page lies on; the rebuild then shows it.
        moveTo(old - index > 0 ? -nextSide() : -frontSide());
        if (m_delegate) {
            m_delegate->pageChange(this, index);
        }
    } else if (m_moved) {
        moveTo(engine::Point(0, 0));
    }
    playSlide();
}

bool VZPageLayer::ccTouchBegan(engine::Touch* touch, engine::TouchEvent*)
{
    if (!isVisible()) {
        return false;
    }
    engine::Point origin = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    if (!engine::Rect(origin.x, origin.y, m_viewSize.width, m_viewSize.height).containsPoint(touch->getLocation())) {
        return false;
    }
    m_moved = false;
    m_touchBegin = touch->getLocation();
    m_firstMove = true;
    m_tracking = true;
    // A touch that begins during a slide is not claimed, so it cannot drag the container while the
    // action moves it.
    return !m_animating;
}

bool VZPageLayer::hasInnerView() const
{
    return hasViewSizeBelow(this);
}

// A drag past the last page towards the next one, or past the first towards the previous one.
bool VZPageLayer::isBeyondEnds(float along) const
{
    bool towardsNext = isHorizontal() ? along < 0 : along > 0;
    return towardsNext ? !hasNextPage() : !hasFrontPage();
}

void VZPageLayer::ccTouchMoved(engine::Touch* touch, engine::TouchEvent*)
{
    if (!m_tracking) {
        return;
    }
    engine::Point location = touch->getLocation();
    engine::Point delta = location - m_touchBegin;
    // Pages may hold scrolling views of their own, so the first move decides who gets the drag. In
    // a horizontal layer a delta of (4, 9) is left to the inner view, as is a tie, and this layer
    // ignores the touch from then on.
    if (m_firstMove && hasInnerView()) {
        bool crossAxis = isHorizontal() ? std::fabs(delta.x) <= std::fabs(delta.y)
                                        : std::fabs(delta.y) <= std::fabs(delta.x);
        if (crossAxis) {
            m_tracking = false;
            return;
        }
    }
    float along = isHorizontal() ? delta.x : delta.y;
    // With an off distance of 60 on the first page, a drag 80 to the right is ignored and the
    // container stays where it last followed. Zero sets no limit.
    if (m_OffDistance != 0 && isBeyondEnds(along) && std::fabs(along) > m_OffDistance) {
        return;
    }
    m_firstMove = false;
    m_moved = true;
    // The drag length can serve as the position because the container rests at zero between
    // slides.
    m_container->setPosition(isHorizontal() ? engine::Point(along, m_container->getPositionY())
                                            : engine::Point(m_container->getPositionX(), along));
}

void VZPageLayer::ccTouchEnded(engine::Touch* touch, engine::TouchEvent*)
{
    m_touchEnd = touch->getLocation();
    // Taps and drags given up to an inner view end here.
    if (!m_moved) {
        return;
    }
    engine::Point delta = m_touchEnd - m_touchBegin;
    float along = isHorizontal() ? delta.x : delta.y;
    // Dragging right shows the page on the left; dragging up shows the page below.
    bool forward = isHorizontal() ? along < 0 : along > 0;
    // With the default of 50, a drag of exactly 50 slides back and 51 turns the page.
    if (std::fabs(along) <= m_ResponseDistance) {
        moveTo(engine::Point(0, 0));
    } else if (forward) {
        nextPage();
    } else {
        frontPage();
    }
}

void VZPageLayer::ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event)
{
    ccTouchEnded(touch, event);
}

void VZPageLayer::visit(engine::Renderer* renderer, const engine::AffineTransform& parentToWorld)
{
    if (!m_IsViewSize || !getParent() || !renderer || !isVisible()) {
        engine::Layer::visit(renderer, parentToWorld);
        return;
    }
    // The clip is in world coordinates, so the view size takes the scales of the layer and its
    // ancestors: 300 by 200 at half scale clips to 150 by 100.
    float scale = 1;
    for (const engine::Node* node = this; node->getParent(); node = node->getParent()) {
        scale *= node->getScale();
    }
    engine::Point world = parentToWorld.apply(getPosition());
    engine::Size size = m_viewSize * scale;
    engine::Rect clip(world.x - getAnchorPoint().x * size.width, world.y - getAnchorPoint().y * size.height,
        size.width, size.height);
    renderer->pushClip(engine::AffineTransform::identity(), clip);
    engine::Layer::visit(renderer, parentToWorld);
    // Popped only after the pages are drawn, and needed to balance the push, or the clip would
    // stay on for later nodes.
    renderer->popClip();
}
