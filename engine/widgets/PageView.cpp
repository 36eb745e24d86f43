/*
 * Moves a row of pages sideways through one number, m_offset, the current page's distance from
 * rest. Finger moves change it directly; the release picks a page and hands it to scrollToPage,
 * which makes that page current at once and leaves update to run the offset down to zero frame by
 * frame. The turning event goes out only at the end of that run. Page positions follow from
 * m_current and m_offset, so layoutPages has to run after either changes.
 */
#include "engine/widgets/PageView.h"

#include "engine/ext/ScrollSwitch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace ui {

namespace {

const float kTurnTime = 0.25f;
const float kTurnFraction = 0.25f;

} // namespace

PageView* PageView::create()
{
    return createWithInit<PageView>();
}

bool PageView::init()
{
    if (!Layout::init()) {
        return false;
    }
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void PageView::onEnter()
{
    Layout::onEnter();
    scheduleUpdate();
}

void PageView::onExit()
{
    unscheduleUpdate();
    Layout::onExit();
}

void PageView::addPage(Layout* page)
{
    insertPage(page, static_cast<int>(m_pages.size()));
}

void PageView::insertPage(Layout* page, int index)
{
    // A page may be in the list only once; null and repeated pages are ignored.
    if (!page || std::find(m_pages.begin(), m_pages.end(), page) != m_pages.end()) {
        return;
    }
    index = std::max(0, std::min(index, static_cast<int>(m_pages.size())));
    m_pages.insert(m_pages.begin() + index, page);
    page->setSize(getContentSize());
    Layout::addChild(page);
    layoutPages(m_offset);
}

void PageView::removePage(Layout* page)
{
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    if (it == m_pages.end()) {
        return;
    }
    m_pages.erase(it);
    Layout::removeChild(page);
    // With no pages left the upper limit is -1, and the outer max brings the index back to 0.
    m_current = std::max(0, std::min(m_current, static_cast<int>(m_pages.size()) - 1));
    layoutPages(m_offset);
}

void PageView::removePageAtIndex(int index)
{
    // An index out of range gives null, which is never in the list, so nothing is removed.
    removePage(getPage(index));
}

void PageView::removeAllPages()
{
    while (!m_pages.empty()) {
        removePage(m_pages.back());
    }
}

Layout* PageView::getPage(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_pages.size())) {
        return nullptr;
    }
    return m_pages[static_cast<size_t>(index)];
}

void PageView::scrollToPage(int index)
{
    if (m_pages.empty()) {
        return;
    }
    index = std::max(0, std::min(index, static_cast<int>(m_pages.size()) - 1));
    float width = getContentSize().width;
    // The offset is restated relative to the new page so that nothing jumps. At width 400, dragged
    // to -120 and turning from page 0 to 1, it becomes 280, which is where page 1 already stands
    // (400 - 120).
    m_scrollFrom = m_offset + static_cast<float>(index - m_current) * width;
    m_previousPage = m_current;
    m_current = index;
    m_offset = m_scrollFrom;
    m_scrollElapsed = 0;
    m_scrolling = true;
    layoutPages(m_offset);
}

void PageView::addEventListenerPageView(Ref* target, SEL_PageViewEvent selector)
{
    m_target = target;
    m_selector = selector;
}

void PageView::update(float dt)
{
    if (!m_scrolling) {
        return;
    }
    m_scrollElapsed += dt;
    float t = std::min(1.0f, m_scrollElapsed / kTurnTime);
    m_offset = m_scrollFrom * (1 - t);
    layoutPages(m_offset);
    if (t < 1) {
        return;
    }
    // Cleared before the event, so that a listener can start another turn from inside its handler.
    m_scrolling = false;
    if (m_current != m_previousPage && m_target && m_selector) {
        (m_target->*m_selector)(this, PAGEVIEW_EVENT_TURNING);
    }
}

void PageView::layoutPages(float offset)
{
    float width = getContentSize().width;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        // The index becomes an int before the subtraction; unsigned, pages left of the current one
        // would wrap to huge values.
        m_pages[i]->setPosition(Point(static_cast<float>(static_cast<int>(i) - m_current) * width + offset, 0));
    }
}

void PageView::onSizeChanged()
{
    Layout::onSizeChanged();
    for (Layout* page : m_pages) {
        page->setSize(getContentSize());
    }
    layoutPages(m_offset);
}

float PageView::dragDistance(const Point& start, const Point& point) const
{
    // A drag from (10, 10) to (13, 90) counts as 3, so vertical movement adds nothing.
    return std::fabs(start.x - point.x);
}

void PageView::handlePress(const Point& point)
{
    m_dragging = true;
    // Stops a running turn but keeps m_offset, so the finger catches the pages where they are.
    m_scrolling = false;
    m_lastX = point.x;
}

void PageView::handleMove(const Point& point)
{
    if (!m_dragging || !ScrollSwitch::isEnabled()) {
        return;
    }
    m_offset += point.x - m_lastX;
    m_lastX = point.x;
    layoutPages(m_offset);
}

void PageView::handleRelease()
{
    if (!m_dragging) {
        return;
    }
    m_dragging = false;
    float threshold = getContentSize().width * kTurnFraction;
    int target = m_current;
    // At width 400 the offset must pass 100 either way; exactly 100 still returns. A target before
    // the first or after the last page is clamped by scrollToPage, so the pages slide back.
    if (m_offset < -threshold) {
        target = m_current + 1;
    } else if (m_offset > threshold) {
        target = m_current - 1;
    }
    scrollToPage(target);
}

Widget* PageView::createCloneInstance() const
{
    return PageView::create();
}

void PageView::copyClonedWidgetChildren(const Widget* model)
{
    auto* view = dynamic_cast<const PageView*>(model);
    if (!view) {
        return;
    }
    // Cloned pages go through addPage, which enters them both in m_pages and among the children.
    for (Layout* page : view->m_pages) {
        addPage(static_cast<Layout*>(page->clone()));
    }
}

} // namespace ui
} // namespace engine
