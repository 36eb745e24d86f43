#pragma once

#include "engine/base/Size.h"
#include "engine/scene/Layer.h"
#include "game/ui/views/VZGridViewDataSource.h"
#include "game/ui/views/VZGridViewDelegate.h"

namespace engine {
class ScrollView;
}

class VZGridView;
class VZTableViewDataSource;
class VZTableViewDelegate;

// 0 one row of cells from left to right; any other value one column from top to bottom.
typedef int EnumTableViewType;
const EnumTableViewType kTableViewHorizontal = 0;
const EnumTableViewType kTableViewVertical = 1;

// A one-row or one-column list: a grid inside the engine's scroll view, answering the grid's
// questions from its own data source. After every reload it sizes the scroll content and keeps
// the player's scroll position or shows the start of the list.
class VZTableView : public engine::Layer, public VZGridViewDataSource, public VZGridViewDelegate {
public:
    static VZTableView* create();

    VZTableView();
    ~VZTableView() override;
    bool init() override;

    int numOfColumn(VZGridView* grid) override;
    int numOfRow(VZGridView* grid) override;
    engine::Size sizeOfGridItem(VZGridView* grid) override;
    engine::Node* nodeOfGridViewAtIndex(VZGridView* grid, engine::Node* node, int index) override;
    void touchItemAtIndex(VZGridView* grid, engine::Node* node, int index) override;
    void initComplete(VZGridView* grid) override;

    // Neither is owned.
    virtual VZTableViewDataSource* getDataSource() const { return m_dataSource; }
    virtual void setDataSource(VZTableViewDataSource* dataSource) { m_dataSource = dataSource; }
    virtual VZTableViewDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(VZTableViewDelegate* delegate) { m_delegate = delegate; }
    // When set, the next reload shows the start of the list.
    virtual bool getISNewPos() const { return m_ISNewPos; }
    virtual void setISNewPos(bool newPos) { m_ISNewPos = newPos; }
    virtual EnumTableViewType getType() const { return m_type; }
    virtual void setType(EnumTableViewType type);
    virtual engine::Size getViewSize() const { return m_viewSize; }
    virtual void setViewSize(engine::Size size);

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    VZGridView* getGridView() const { return m_grid; }

    void reloadData(bool removeAll, bool byTick);

private:
    bool isHorizontal() const { return m_type == kTableViewHorizontal; }
    void placeVerticalContent();

    VZTableViewDataSource* m_dataSource = nullptr;
    VZTableViewDelegate* m_delegate = nullptr;
    bool m_ISNewPos = true;
    EnumTableViewType m_type = kTableViewHorizontal;
    engine::Size m_viewSize;
    engine::ScrollView* m_scrollView = nullptr;
    VZGridView* m_grid = nullptr;
};
