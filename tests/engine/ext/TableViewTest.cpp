/*
 * Places tables and scroll views in a headless scene, moves their content by call or by touch, and
 * checks which cells exist and where the offset settles. The data source is also the delegate: it
 * counts the cells it creates and reuses and records the taps reported to it. An offset is the
 * position of the content inside the view, so for content larger than the view it runs from view
 * size minus content size up to 0. A table shows cells only after reloadData.
 */
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ScrollSwitch.h"
#include "engine/ext/TableView.h"
#include "engine/scene/Scene.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <set>

using engine::Point;
using engine::TableView;
using engine::TableViewCell;

namespace {

class Source : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    engine::Size cellSizeForTable(TableView*) override { return engine::Size(100, 40); }
    unsigned int numberOfCellsInTableView(TableView*) override { return count; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned int) override
    {
        // Null when the table has no spare cell, and only then is one built. The index is ignored
        // here, so the numbers the tests read with getIdx are the ones the table assigned.
        TableViewCell* cell = table->dequeueCell();
        if (cell) {
            ++reused;
        } else {
            cell = TableViewCell::create();
            cell->setContentSize(engine::Size(100, 40));
            ++created;
        }
        return cell;
    }
    // Stores the index and not the cell, because a cell can later stand for another row.
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

    unsigned int count = 20;
    int created = 0;
    int reused = 0;
    std::vector<unsigned int> touched;
};

std::set<unsigned int> shownIndices(TableView* table)
{
    // A set, so the tests do not depend on the order in which the table keeps its cells.
    std::set<unsigned int> indices;
    for (TableViewCell* cell : table->getUsedCells()) {
        indices.insert(cell->getIdx());
    }
    return indices;
}

} // namespace

TEST(TableViewTest, OnlyShownCellsAreBuiltAndScrolledOutCellsAreReused)
{
    qvtest::HeadlessEngine engine;
    Source source;
    TableView* table = TableView::create(&source, engine::Size(100, 100));
    table->setDelegate(&source);
    engine.scene()->addChild(table);
    table->reloadData();

    // 20 cells of 40 filled from the bottom: the top of the list (cells 17 to 19) shows first.
    EXPECT_EQ(engine::Size(100, 800), table->getContentSize());
    // 100 - 800 = -700. The view shows heights 700 to 800 of the content; cell 17 spans 680 to 720
    // and is half visible. Cell 19 starts at 19 * 40 = 760.
    EXPECT_EQ(Point(0, -700), table->getContentOffset());
    EXPECT_EQ((std::set<unsigned int>{17, 18, 19}), shownIndices(table));
    EXPECT_EQ(Point(0, 760), table->cellAtIndex(19)->getPosition());
    EXPECT_EQ(3, source.created);

    // Steps of 10 are smaller than a cell, so every cell passes through the view and none is
    // jumped over.
    for (float y = -700; y <= 0; y += 10) {
        table->setContentOffset(Point(0, y));
    }
    EXPECT_EQ((std::set<unsigned int>{0, 1, 2}), shownIndices(table));
    // A view of 100 can touch four cells of 40 at once: heights 30 to 130 meet cells 0 to 3. More
    // than four would mean scrolled-out cells were not reused.
    EXPECT_LE(source.created, 4);
    // Each request to the source adds to one of the two counters, so each of the 20 cells was
    // asked for exactly once.
    EXPECT_EQ(20, source.created + source.reused);

    table->reloadData();
    EXPECT_EQ((std::set<unsigned int>{17, 18, 19}), shownIndices(table));
    EXPECT_LE(source.created, 4);
}

TEST(TableViewTest, FillOrderTapsAndShortLists)
{
    qvtest::HeadlessEngine engine;
    Source source;
    TableView* table = TableView::create(&source, engine::Size(100, 100));
    table->setDelegate(&source);
    table->setVerticalFillOrder(engine::kTableViewFillTopDown);
    table->setPosition(Point(50, 50));
    engine.scene()->addChild(table);
    table->reloadData();

    EXPECT_EQ((std::set<unsigned int>{0, 1, 2}), shownIndices(table));
    // Filled from the top, cell 0 takes the highest place, 800 - 40 = 760.
    EXPECT_EQ(Point(0, 760), table->cellAtIndex(0)->getPosition());
    // A tap 20 points below the view's top edge hits the first cell, 50 below the second.
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(1, Point(100, 130));
    touches->touchEnded(1, Point(100, 130));
    touches->touchBegan(1, Point(100, 100));
    touches->touchEnded(1, Point(100, 100));
    // A drag is not a tap.
    touches->touchBegan(1, Point(100, 100));
    touches->touchMoved(1, Point(100, 130));
    touches->touchEnded(1, Point(100, 130));
    EXPECT_EQ((std::vector<unsigned int>{0, 1}), source.touched);

    source.count = 2;
    table->reloadData();
    EXPECT_EQ((std::set<unsigned int>{0, 1}), shownIndices(table));
    EXPECT_EQ(engine::Size(100, 80), table->getContentSize());
    // The content is now shorter than the view, and 100 - 80 = 20 keeps it against the top edge.
    EXPECT_EQ(Point(0, 20), table->getContentOffset());
}

TEST(ScrollViewExtTest, OffsetsWithAndWithoutAnimationAndBounce)
{
    qvtest::HeadlessEngine engine;
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(200, 100));
    view->setContentSize(engine::Size(600, 100));
    view->setDirection(engine::kScrollViewDirectionHorizontal);
    engine.scene()->addChild(view);

    view->setBounceable(false);
    // The lowest offset is 200 - 600 = -400, and without bounce the call stops there.
    view->setContentOffset(Point(-900, 0));
    EXPECT_EQ(Point(-400, 0), view->getContentOffset());
    view->setContentOffset(Point(-100, 0), true);
    // An animated change moves nothing until frames run.
    EXPECT_EQ(Point(-400, 0), view->getContentOffset());
    engine.step(6);
    EXPECT_EQ(Point(-100, 0), view->getContentOffset());

    view->setBounceable(true);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(1, Point(50, 50));
    touches->touchMoved(1, Point(100, 60));
    // The finger went 200 to the right in all, so -100 becomes 100, past the limit of 0, which
    // bouncing permits during a drag. The 10 upward are ignored in a horizontal view.
    touches->touchMoved(1, Point(250, 60));
    EXPECT_EQ(Point(100, 0), view->getContentOffset());
    touches->touchEnded(1, Point(250, 60));
    // After the lift the content glides back to the limit, and six frames are enough.
    engine.step(6);
    EXPECT_EQ(Point(0, 0), view->getContentOffset());

    engine::ScrollSwitch::setEnabled(false);
    touches->touchBegan(1, Point(50, 50));
    touches->touchMoved(1, Point(10, 50));
    touches->touchEnded(1, Point(10, 50));
    EXPECT_EQ(Point(0, 0), view->getContentOffset());
    // The switch is static and applies beyond this view, so it is turned on again before the
    // view's own setting is tried.
    engine::ScrollSwitch::setEnabled(true);

    view->setTouchEnabled(false);
    touches->touchBegan(1, Point(50, 50));
    touches->touchMoved(1, Point(10, 50));
    touches->touchEnded(1, Point(10, 50));
    EXPECT_EQ(Point(0, 0), view->getContentOffset());
}
