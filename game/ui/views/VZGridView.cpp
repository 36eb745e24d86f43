/*
 * Lays out equal cells from a data source and turns taps into cell indices. reloadData reads the
 * grid's shape, drops surplus nodes and fills the rows, either in one loop or through the
 * scheduled addRow; both ways go through fillRow and fillCell and end in finishFill. The data
 * source and the cell holder must be set before a reload. m_arrayGridItems keeps the nodes in
 * index order, and both filling and touch handling rely on a node's place there being its cell
 * index.
 */
#include "game/ui/views/VZGridView.h"

#include "engine/base/Array.h"
#include "engine/base/Rect.h"
#include "engine/core/Touch.h"
#include "engine/ext/ViewSizeProvider.h"
#include "engine/scene/LayerColor.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/views/VZGridViewDataSource.h"
#include "game/ui/views/VZGridViewDelegate.h"

#include <algorithm>
#include <cmath>

namespace {

const int kGridTouchPriority = 1;
// Compared on each axis separately, so a move of 8 across and 8 up still counts as a tap.
const float kTapTravel = 8;

} // namespace

VZGridView::VZGridView()
{
    VZLeakUtils::share()->addClass("VZGridView");
}

VZGridView::~VZGridView()
{
    if (m_arrayGridItems) {
        m_arrayGridItems->release();
    }
    VZLeakUtils::share()->removeClass("VZGridView");
}

VZGridView* VZGridView::create()
{
    return engine::createWithInit<VZGridView>();
}

bool VZGridView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_background = engine::LayerColor::create(engine::Color4B(255, 0, 0, 0));
    m_background->ignoreAnchorPointForPosition(false);
    m_background->setAnchorPoint(engine::Point(0, 0));
    m_background->setPosition(engine::Point(0, 0));
    addChild(m_background);
    // An empty grid covers no area; reloadData gives it its real size.
    setContentSize(engine::Size(0, 0));
    setArrayGridItems(engine::Array::create());
    setTouchPriority(kGridTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void VZGridView::setArrayGridItems(engine::Array* items)
{
    engine::assignRetained(m_arrayGridItems, items);
}

void VZGridView::setItemPartner(engine::Node* holder)
{
    if (holder == m_itemPartner) {
        return;
    }
    if (m_itemPartner) {
        m_itemPartner->removeFromParent();
    }
    m_itemPartner = holder;
    if (holder) {
        addChild(holder, 1);
    }
}

void VZGridView::setContentSize(const engine::Size& size)
{
    engine::Layer::setContentSize(size);
    // The background does not exist until init creates it, so an earlier call sets only the
    // layer's own size.
    if (m_background) {
        m_background->setContentSize(size);
    }
}

void VZGridView::removeAllItems()
{
    for (engine::Ref* item : m_arrayGridItems->getObjects()) {
        static_cast<engine::Node*>(item)->removeFromParentAndCleanup(true);
    }
    m_arrayGridItems->removeAllObjects();
}

void VZGridView::reloadData(bool removeAll, bool byTick)
{
    if (!m_dataSource || !m_itemPartner) {
        Log::sharedLog()->logInfo(3, "VZGridView: reload without a data source or a cell holder");
        return;
    }
    if (removeAll) {
        removeAllItems();
    }
    m_rows = std::max(0, m_dataSource->numOfRow(this));
    m_columns = std::max(0, m_dataSource->numOfColumn(this));
    m_cellSize = m_dataSource->sizeOfGridItem(this);
    m_filledRows = 0;
    m_fillStopped = false;
    // Surplus nodes go from the end, so the rest keep their indices. Shrinking from 3 rows of 4 to
    // 2 rows of 4 removes nodes 11 down to 8.
    unsigned int cells = static_cast<unsigned int>(m_rows * m_columns);
    while (m_arrayGridItems->count() > cells) {
        static_cast<engine::Node*>(m_arrayGridItems->lastObject())->removeFromParentAndCleanup(true);
        m_arrayGridItems->removeLastObject();
    }
    setContentSize(engine::Size(m_columns * m_cellSize.width, m_rows * m_cellSize.height));
    if (byTick) {
        reloadDataByTick();
    } else {
        reloadDataOneTick();
    }
}

void VZGridView::reloadDataOneTick()
{
    for (int row = 0; row < m_rows; ++row) {
        if (!fillRow(row)) {
            break;
        }
    }
    finishFill();
}

void VZGridView::reloadDataByTick()
{
    // An interval of 0 runs addRow on every frame; it starts at row 0 because reloadData has just
    // reset m_filledRows.
    schedule(schedule_selector(VZGridView::addRow), 0);
}

void VZGridView::addRow(float)
{
    // The data source may be cleared between frames; the fill then ends without initComplete.
    if (!m_dataSource) {
        unschedule(schedule_selector(VZGridView::addRow));
        return;
    }
    m_rows = std::max(0, m_dataSource->numOfRow(this));
    // A failed row is counted too, but m_fillStopped makes the next call finish. The delegate
    // therefore hears initComplete one call after the last row tried, even when the fill stopped
    // early.
    if (m_filledRows < m_rows && !m_fillStopped) {
        fillRow(m_filledRows);
        ++m_filledRows;
        return;
    }
    unschedule(schedule_selector(VZGridView::addRow));
    finishFill();
}

bool VZGridView::fillRow(int row)
{
    m_columns = std::max(0, m_dataSource->numOfColumn(this));
    for (int column = 0; column < m_columns; ++column) {
        if (!fillCell(row * m_columns + column, row, column)) {
            m_fillStopped = true;
            return false;
        }
    }
    return true;
}

bool VZGridView::fillCell(int index, int row, int column)
{
    engine::Node* node = static_cast<engine::Node*>(m_arrayGridItems->objectAtIndex(index));
    // An existing node is refreshed in place and only a missing one is requested, which is why the
    // data source's answer is ignored in the first case.
    if (node) {
        m_dataSource->nodeOfGridViewAtIndex(this, node, index);
    } else {
        node = m_dataSource->nodeOfGridViewAtIndex(this, nullptr, index);
        // A new node may only go at the end of the array, otherwise its place there would not
        // equal its index.
        if (!node || static_cast<unsigned int>(index) != m_arrayGridItems->count()) {
            Log::sharedLog()->logInfo(3, "VZGridView: no node for cell %d, fill stopped", index);
            return false;
        }
        m_itemPartner->addChild(node);
        m_arrayGridItems->addObject(node);
    }
    // Positions are cell centres, and y grows upwards, so row 0 gets the largest y. With 3 rows of
    // cells 100 by 50, row 0, column 1 lies at (150, 125).
    node->setPosition(m_cellSize.width * 0.5f + column * m_cellSize.width,
        m_cellSize.height * 0.5f + (m_rows - 1 - row) * m_cellSize.height);
    return true;
}

void VZGridView::finishFill()
{
    if (m_delegate) {
        m_delegate->initComplete(this);
    }
}

bool VZGridView::isTouchParentInside(engine::Touch* touch) const
{
    // The walk goes through all ancestors, so with nested windows a touch must lie inside each
    // one. This rejects taps on cells that are scrolled out of view.
    for (const engine::Node* node = getParent(); node; node = node->getParent()) {
        auto* window = dynamic_cast<const engine::ViewSizeProvider*>(node);
        if (!window) {
            continue;
        }
        engine::Size view = window->getViewSize();
        engine::Point local = node->convertToNodeSpace(touch->getLocation());
        if (!engine::Rect(0, 0, view.width, view.height).containsPoint(local)) {
            return false;
        }
    }
    return true;
}

bool VZGridView::ccTouchBegan(engine::Touch* touch, engine::TouchEvent*)
{
    if (!isTouchParentInside(touch)) {
        return false;
    }
    const engine::Size& size = getContentSize();
    if (!engine::Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(touch->getLocation()))) {
        return false;
    }
    // Kept in the touch's own coordinates rather than the grid's, so travel is still noticed when
    // the grid moves along with the finger.
    m_touchStart = touch->getLocation();
    return true;
}

void VZGridView::ccTouchMoved(engine::Touch*, engine::TouchEvent*) {}

void VZGridView::ccTouchEnded(engine::Touch* touch, engine::TouchEvent*)
{
    engine::Point end = touch->getLocation();
    if (std::fabs(end.x - m_touchStart.x) > kTapTravel || std::fabs(end.y - m_touchStart.y) > kTapTravel) {
        return;
    }
    int index = indexAt(convertToNodeSpace(end));
    // After a stopped fill there are fewer nodes than cells, so the index is checked against the
    // array and not against the grid's shape.
    if (m_delegate && index >= 0 && static_cast<unsigned int>(index) < m_arrayGridItems->count()) {
        m_delegate->touchItemAtIndex(this, static_cast<engine::Node*>(m_arrayGridItems->objectAtIndex(index)), index);
    }
}

void VZGridView::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

int VZGridView::indexAt(const engine::Point& local) const
{
    // Before the first reload the cell size is not known, and dividing by it would be meaningless.
    if (m_cellSize.width <= 0 || m_cellSize.height <= 0) {
        return -1;
    }
    // A point on the edge between two cells belongs to the one on its left or below it; the
    // grid's own left and bottom edges belong to the first column and the bottom row.
    int rowFromBottom = std::clamp(static_cast<int>(std::ceil(local.y / m_cellSize.height)), 1, std::max(1, m_rows));
    int column = std::clamp(static_cast<int>(std::ceil(local.x / m_cellSize.width)), 1, std::max(1, m_columns));
    // With 3 rows of 4 cells sized 100 by 50, the point (250, 120) gives row 3 from the bottom and
    // column 3, so index (3 - 3) * 4 + 3 - 1 = 2.
    return (m_rows - rowFromBottom) * m_columns + column - 1;
}
