#pragma once

#include "engine/ext/ScrollView.h"
#include "engine/ext/TableViewCell.h"

#include <vector>

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, unsigned int) { return cellSizeForTable(table); }
    // Fills a cell for the index; take one from dequeueCell() when there is one to reuse.
    virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned int idx) = 0;
    virtual unsigned int numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap: a touch that began and ended on the cell without scrolling.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
    void scrollViewDidScroll(ScrollView*) override {}
};

enum TableViewVerticalFillOrder { kTableViewFillTopDown = 0, kTableViewFillBottomUp = 1 };

// A scroll view of cells in one row or column. Only the cells that show are built; a cell that
// scrolls out of the view goes to a free list, and the data source takes it back from
// dequeueCell() for another index. A vertical table fills from the bottom (cell 0 lowest) unless
// told to fill from the top; a reload shows the top of a vertical table and the start of a
// horizontal one.
class TableView : public ScrollView {
public:
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);

    ~TableView() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    void setDataSource(TableViewDataSource* source) { m_dataSource = source; }
    TableViewDataSource* getDataSource() const { return m_dataSource; }
    void setDelegate(TableViewDelegate* delegate) { m_tableDelegate = delegate; }
    TableViewDelegate* getDelegate() const { return m_tableDelegate; }
    void setVerticalFillOrder(TableViewVerticalFillOrder order);
    TableViewVerticalFillOrder getVerticalFillOrder() const { return m_fillOrder; }

    void reloadData();
    TableViewCell* dequeueCell();
    // The built cell of that index, or nothing.
    TableViewCell* cellAtIndex(unsigned int idx) const;
    void updateCellAtIndex(unsigned int idx);
    const std::vector<TableViewCell*>& getUsedCells() const { return m_cellsUsed; }
    size_t getFreeCellCount() const { return m_cellsFreed.size(); }

    void ccTouchEnded(Touch* touch, TouchEvent* event) override;

protected:
    void didScroll() override;

private:
    bool isVertical() const { return getDirection() != kScrollViewDirectionHorizontal; }
    void computePositions();
    Point cellOrigin(unsigned int idx) const;
    unsigned int indexAt(float along) const;
    void recycle(TableViewCell* cell);
    void buildCell(unsigned int idx);
    void layoutVisibleCells();

    TableViewDataSource* m_dataSource = nullptr;
    TableViewDelegate* m_tableDelegate = nullptr;
    TableViewVerticalFillOrder m_fillOrder = kTableViewFillBottomUp;
    std::vector<float> m_positions;
    std::vector<TableViewCell*> m_cellsUsed;
    std::vector<TableViewCell*> m_cellsFreed;
};

} // namespace engine
