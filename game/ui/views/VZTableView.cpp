/*
 * Presents a list as a grid with a single row or column inside a scroll view. The table is the
 * grid's data source and delegate, and passes its questions and events on to its own. A reload
 * lets the grid fill first, because the scroll content is sized from the result, and then chooses
 * the scroll offset. The setters for type and view size use the scroll view, so init must have
 * run.
 */
#include "game/ui/views/VZTableView.h"

#include "engine/base/Point.h"
#include "engine/ext/ScrollView.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/views/VZTableViewDataSource.h"
#include "game/ui/views/VZTableViewDelegate.h"

VZTableView::VZTableView()
{
    VZLeakUtils::share()->addClass("VZTableView");
}

VZTableView::~VZTableView()
{
    VZLeakUtils::share()->removeClass("VZTableView");
}

VZTableView* VZTableView::create()
{
    return engine::createWithInit<VZTableView>();
}

bool VZTableView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_scrollView = engine::ScrollView::create(m_viewSize);
    m_grid = VZGridView::create();
    if (!m_scrollView || !m_grid) {
        return false;
    }
    addChild(m_scrollView);
    m_grid->setDataSource(this);
    m_grid->setDelegate(this);
    m_scrollView->getContainer()->addChild(m_grid);
    m_grid->setItemPartner(engine::Node::create());
    return true;
}

int VZTableView::numOfColumn(VZGridView*)
{
    if (!m_dataSource) {
        return 0;
    }
    // Twelve cells make 12 columns by 1 row when horizontal, and numOfRow gives 1 column by 12
    // rows otherwise.
    return isHorizontal() ? m_dataSource->numOfCellItem(this) : 1;
}

int VZTableView::numOfRow(VZGridView*)
{
    if (!m_dataSource) {
        return 0;
    }
    return isHorizontal() ? 1 : m_dataSource->numOfCellItem(this);
}

engine::Size VZTableView::sizeOfGridItem(VZGridView*)
{
    return m_dataSource ? m_dataSource->sizeOfCellItem(this) : engine::Size(0, 0);
}

engine::Node* VZTableView::nodeOfGridViewAtIndex(VZGridView*, engine::Node* node, int index)
{
    return m_dataSource ? m_dataSource->nodeOfCellItemAtIndex(this, node, index) : nullptr;
}

void VZTableView::touchItemAtIndex(VZGridView*, engine::Node* node, int index)
{
    if (m_delegate) {
        m_delegate->touchItemAtIndex(this, node, index);
    }
}

void VZTableView::initComplete(VZGridView*)
{
    if (m_delegate) {
        m_delegate->initComplete(this);
    }
}

void VZTableView::setType(EnumTableViewType type)
{
    // Cells already shown are not rearranged until the next reload.
    m_type = type;
    m_scrollView->setDirection(isHorizontal() ? engine::kScrollViewDirectionHorizontal
                                              : engine::kScrollViewDirectionVertical);
}

void VZTableView::setViewSize(engine::Size size)
{
    m_viewSize = size;
    m_scrollView->setViewSize(size);
}

void VZTableView::reloadData(bool removeAll, bool byTick)
{
    if (!m_dataSource) {
        Log::sharedLog()->logInfo(3, "VZTableView: reload without a data source");
        return;
    }
    // Exact on purpose: only a list resting at its top follows new content to the top.
    if (removeAll || m_scrollView->getContentOffset().y == m_viewSize.height - m_scrollView->getContentSize().height) {
        // Decided before the grid reloads, while the content still has its old size. With a view
        // of 400 and content of 1000, resting at the top means an offset of -600.
        m_ISNewPos = true;
    }
    m_grid->reloadData(removeAll, byTick);
    m_scrollView->setContentSize(m_grid->getContentSize());
    if (isHorizontal()) {
        // Horizontal lists go back to the start on each reload, whatever m_ISNewPos says.
        m_scrollView->setContentOffset(engine::Point(0, 0), false);
        return;
    }
    placeVerticalContent();
}

void VZTableView::placeVerticalContent()
{
    const engine::Size& grid = m_grid->getContentSize();
    float height = static_cast<int>(grid.height);
    if (height < m_viewSize.height) {
        // Short lists hang from the top of the view.
        height = static_cast<int>(m_viewSize.height);
        // A grid 250 high in a view of 400 is raised by 150, since y grows upwards.
        m_grid->setPositionY(height - grid.height);
    } else {
        // Undoes the raise left by an earlier, shorter list.
        m_grid->setPositionY(0);
    }
    m_scrollView->setContentSize(engine::Size(grid.width, height));
    float top = m_viewSize.height - height;
    // An offset below top would show empty space above the first cell. If content shrinks from
    // 1000 to 700 in a view of 400, top becomes -300, so an offset of -500 is moved there while
    // -200 is kept.
    if (!m_ISNewPos && m_scrollView->getContentOffset().y >= top) {
        return;
    }
    // The request counts for one placement only.
    m_ISNewPos = false;
    m_scrollView->setContentOffset(engine::Point(0, top), false);
}
