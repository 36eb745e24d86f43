#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"
#include "engine/scene/Layer.h"

namespace engine {
class Array;
class LayerColor;
class Touch;
}

class VZGridViewDataSource;
class VZGridViewDelegate;

// Equal cells in columns and rows, filled from a data source at once or one row per frame.
// Index = row * columns + column, row 0 at the top. Cell nodes are kept across reloads and
// offered back to the data source. A tap (at most 8 points of travel) reports the cell's index.
class VZGridView : public engine::Layer {
public:
    static VZGridView* create();

    VZGridView();
    ~VZGridView() override;
    bool init() override;

    // Neither is owned.
    virtual VZGridViewDataSource* getDataSource() const { return m_dataSource; }
    virtual void setDataSource(VZGridViewDataSource* dataSource) { m_dataSource = dataSource; }
    virtual VZGridViewDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(VZGridViewDelegate* delegate) { m_delegate = delegate; }
    // Cell nodes in index order; retained.
    virtual engine::Array* getArrayGridItems() const { return m_arrayGridItems; }
    virtual void setArrayGridItems(engine::Array* items);

    // The node the cells are added to, at z-order 1. Set once before the first reload.
    void setItemPartner(engine::Node* holder);
    engine::Node* getItemPartner() const { return m_itemPartner; }

    void reloadData(bool removeAll, bool byTick);
    void removeAllItems();
    void reloadDataOneTick();
    void reloadDataByTick();
    // One row per call, then initComplete on the call that finds every row filled.
    void addRow(float dt);
    // Inside the visible area of every ancestor that shows only a view-sized window.
    bool isTouchParentInside(engine::Touch* touch) const;

    void setContentSize(const engine::Size& size) override;

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    bool fillRow(int row);
    bool fillCell(int index, int row, int column);
    void finishFill();
    int indexAt(const engine::Point& local) const;

    VZGridViewDataSource* m_dataSource = nullptr;
    VZGridViewDelegate* m_delegate = nullptr;
    engine::Array* m_arrayGridItems = nullptr;
    engine::Node* m_itemPartner = nullptr;
    engine::LayerColor* m_background = nullptr;
    engine::Point m_touchStart;
    int m_filledRows = 0;
    // A cell the data source left without a node ends the fill, so indices stay dense.
    bool m_fillStopped = false;
    int m_rows = 0;
    int m_columns = 0;
    engine::Size m_cellSize;
};
