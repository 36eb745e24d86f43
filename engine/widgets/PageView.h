#pragma once

#include "engine/widgets/DragLayout.h"

#include <vector>

namespace engine {
namespace ui {

enum PageViewEventType { PAGEVIEW_EVENT_TURNING = 0 };

using SEL_PageViewEvent = void (Ref::*)(Ref* sender, PageViewEventType type);

// Pages (panels of the view's size) side by side, one shown at a time. Dragging moves them with
// the finger; on release the view turns to the next or previous page when the drag went past a
// quarter of the width, otherwise it returns. Reaching a different page reports turning.
class PageView : public DragLayout {
public:
    static PageView* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void addPage(Layout* page);
    void insertPage(Layout* page, int index);
    void removePage(Layout* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    const std::vector<Layout*>& getPages() const { return m_pages; }
    Layout* getPage(int index) const;
    int getCurPageIndex() const { return m_current; }
    // Turns to the page over a short time; the index is kept within the pages.
    void scrollToPage(int index);
    void addEventListenerPageView(Ref* target, SEL_PageViewEvent selector);
    bool isScrolling() const { return m_scrolling; }

    void update(float dt) override;

    std::string getDescription() const override { return "PageView"; }

protected:
    Widget* createCloneInstance() const override;
    void copyClonedWidgetChildren(const Widget* model) override;
    void onSizeChanged() override;
    void handlePress(const Point& point) override;
    void handleMove(const Point& point) override;
    void handleRelease() override;
    // Pages move sideways only.
    float dragDistance(const Point& start, const Point& point) const override;

private:
    void layoutPages(float offset);

    std::vector<Layout*> m_pages;
    int m_current = 0;
    // The shift of the pages from their rest position for the current page.
    float m_offset = 0;
    bool m_dragging = false;
    float m_lastX = 0;
    bool m_scrolling = false;
    float m_scrollFrom = 0;
    float m_scrollElapsed = 0;
    int m_previousPage = 0;
    Ref* m_target = nullptr;
    SEL_PageViewEvent m_selector = nullptr;
};

} // namespace ui
} // namespace engine

#define pagevieweventselector(method) static_cast<engine::ui::SEL_PageViewEvent>(&method)
