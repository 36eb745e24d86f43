/*
 * Lays out a table's cells along one axis from running sums of their sizes and keeps built only
 * those that meet the view. reloadData() measures the cells, then sets the content size and
 * offset. Offset changes arrive in didScroll(), where layoutVisibleCells() recycles the cells that
 * left the view and asks the data source for those that came into it. m_positions starts empty, so
 * no cell is built until reloadData() has run. The used list holds no references of its own, while
 * a cell on the free list carries one.
 */
#include "engine/ext/TableView.h"

#include "engine/core/Touch.h"

#include <algorithm>

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize)
{
    auto* table = new TableView();
    table->setDataSource(dataSource);
    if (table->initWithViewSize(viewSize)) {
        table->autorelease();
        return table;
    }
    delete table;
    return nullptr;
}

TableView::~TableView()
{
    // These cells carry the reference taken in recycle(); cells in use are held by their parent
    // instead.
    for (TableViewCell* cell : m_cellsFreed) {
        cell->release();
    }
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container)
{
    if (!ScrollView::initWithViewSize(viewSize, container)) {
        return false;
    }
    // Replaces the base default of both axes, so a horizontal table has to call setDirection()
    // after this.
    setDirection(kScrollViewDirectionVertical);
    return true;
}

void TableView::setVerticalFillOrder(TableViewVerticalFillOrder order)
{
    if (m_fillOrder != order) {
        m_fillOrder = order;
        // With no cells built, the next reloadData() picks the new order up by itself.
        if (!m_cellsUsed.empty()) {
            reloadData();
        }
    }
}

void TableView::computePositions()
{
    unsigned int count = m_dataSource ? m_dataSource->numberOfCellsInTableView(this) : 0;
    // Stores count + 1 edges: sizes 40 and 60 give 0, 40, 100, so cell i spans entries i to i + 1
    // and the last entry is the content length. An empty table keeps the single 0.
    m_positions.assign(1, 0.0f);
    for (unsigned int i = 0; i < count; ++i) {
        Size size = m_dataSource->tableCellSizeForIndex(this, i);
        m_positions.push_back(m_positions.back() + (isVertical() ? size.height : size.width));
    }
}

Point TableView::cellOrigin(unsigned int idx) const
{
    if (!isVertical()) {
        return Point(m_positions[idx], 0);
    }
    if (m_fillOrder == kTableViewFillBottomUp) {
        return Point(0, m_positions[idx]);
    }
    // Positions run down from the top here while y runs up: with edges 0, 40, 100, cell 0 sits at
    // y = 100 - 40 = 60 and covers 60 to 100.
    return Point(0, getContentSize().height - m_positions[idx + 1]);
}

// The cell whose span holds the point along the axis, or an index past the last cell.
unsigned int TableView::indexAt(float along) const
{
    for (unsigned int idx = 0; idx + 1 < m_positions.size(); ++idx) {
        // The span is half-open, so a point on a shared edge belongs to the later cell.
        if (m_positions[idx] <= along && along < m_positions[idx + 1]) {
            return idx;
        }
    }
    return TableViewCell::kInvalidIndex;
}

void TableView::reloadData()
{
    while (!m_cellsUsed.empty()) {
        recycle(m_cellsUsed.back());
    }
    computePositions();
    float length = m_positions.back();
    setContentSize(isVertical() ? Size(m_viewSize.width, length) : Size(length, m_viewSize.height));
    setContentOffset(isVertical() ? minContainerOffset() : Point(0, 0), false);
}

TableViewCell* TableView::dequeueCell()
{
    if (m_cellsFreed.empty()) {
        return nullptr;
    }
    TableViewCell* cell = m_cellsFreed.back();
    m_cellsFreed.pop_back();
    // Passes the free list's reference to the autorelease pool; the caller must parent or retain
    // the cell to keep it.
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned int idx) const
{
    for (TableViewCell* cell : m_cellsUsed) {
        if (cell->getIdx() == idx) {
            return cell;
        }
    }
    return nullptr;
}

void TableView::updateCellAtIndex(unsigned int idx)
{
    if (idx + 1 >= m_positions.size()) {
        return;
    }
    if (TableViewCell* cell = cellAtIndex(idx)) {
        // Recycling first lets the data source get this same cell back from dequeueCell().
        recycle(cell);
    }
    buildCell(idx);
}

void TableView::recycle(TableViewCell* cell)
{
    // The delegate is told first, while the cell still has its index and parent.
    if (m_tableDelegate) {
        m_tableDelegate->tableCellWillRecycle(this, cell);
    }
    m_cellsUsed.erase(std::find(m_cellsUsed.begin(), m_cellsUsed.end(), cell));
    // Taken before removeChild(), which drops the parent's reference and could otherwise destroy
    // the cell.
    cell->retain();
    m_cellsFreed.push_back(cell);
    if (cell->getParent() == m_container) {
        m_container->removeChild(cell, true);
    }
    cell->reset();
}

void TableView::buildCell(unsigned int idx)
{
    TableViewCell* cell = m_dataSource ? m_dataSource->tableCellAtIndex(this, idx) : nullptr;
    if (!cell) {
        return;
    }
    cell->setIdx(idx);
    cell->setAnchorPoint(Point(0, 0));
    cell->setPosition(cellOrigin(idx));
    if (!cell->getParent()) {
        m_container->addChild(cell);
    }
    // Inserting before the first higher index keeps m_cellsUsed in ascending order.
    auto at = std::find_if(m_cellsUsed.begin(), m_cellsUsed.end(),
        [idx](TableViewCell* used) { return used->getIdx() > idx; });
    m_cellsUsed.insert(at, cell);
}

// The cells whose span along the axis meets the part of the container the view shows.
void TableView::layoutVisibleCells()
{
    if (m_positions.size() < 2) {
        return;
    }
    Point offset = getContentOffset();
    float start = isVertical() ? -offset.y : -offset.x;
    float end = start + (isVertical() ? m_viewSize.height : m_viewSize.width);
    // Flips the window to distances from the top: content 1000, view 200 and offset -800 give 800
    // to 1000, which becomes 0 to 200.
    if (isVertical() && m_fillOrder == kTableViewFillTopDown) {
        float height = getContentSize().height;
        std::swap(start, end);
        start = height - start;
        end = height - end;
    }
    auto visible = [&](unsigned int idx) { return m_positions[idx] < end && m_positions[idx + 1] > start; };
    // Iterates over a copy because recycle() erases from m_cellsUsed. Recycling before building
    // makes the freed cells available to the data source in the second loop.
    std::vector<TableViewCell*> used = m_cellsUsed;
    for (TableViewCell* cell : used) {
        if (!visible(cell->getIdx())) {
            recycle(cell);
        }
    }
    for (unsigned int idx = 0; idx + 1 < m_positions.size(); ++idx) {
        if (visible(idx) && !cellAtIndex(idx)) {
            buildCell(idx);
        }
    }
}

void TableView::didScroll()
{
    // Cells are brought up to date before either delegate call, so a listener sees the new set.
    layoutVisibleCells();
    ScrollView::didScroll();
    if (m_tableDelegate) {
        m_tableDelegate->scrollViewDidScroll(this);
    }
}

void TableView::ccTouchEnded(Touch* touch, TouchEvent* event)
{
    if (!isTouchMoved() && m_tableDelegate && isPointInView(touch->getLocation())) {
        Point point = m_container->convertToNodeSpace(touch->getLocation());
        float along = !isVertical() ? point.x
            : (m_fillOrder == kTableViewFillBottomUp ? point.y : getContentSize().height - point.y);
        // A point past the last cell yields kInvalidIndex, which matches no used cell, so that tap
        // reports nothing.
        if (TableViewCell* cell = cellAtIndex(indexAt(along))) {
            retain();
            m_tableDelegate->tableCellTouched(this, cell);
            release();
        }
    }
    ScrollView::ccTouchEnded(touch, event);
}

} // namespace engine
