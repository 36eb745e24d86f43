/*
 * Drives a grid through a source that is its data source and delegate at once and records what the
 * grid asks for and reports. Each test sets the source's rows and columns, calls reloadData and
 * then compares the recorded requests, taps and completions with the cells the grid holds. The
 * first flag of reloadData discards held cells, the second spreads the fill over frames, which
 * then needs engine steps to progress. Taps go in as window points, so the grid's position of
 * (100, 100) enters into their expected index.
 */
#include "game/ui/views/VZGridView.h"

#include "engine/base/Array.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/Scene.h"
#include "game/ui/views/VZGridViewDataSource.h"
#include "game/ui/views/VZGridViewDelegate.h"
#include "tests/game/views/ViewTestSupport.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Node;
using engine::Point;
using engine::Size;

namespace {

class GridSource : public VZGridViewDataSource, public VZGridViewDelegate {
public:
    int numOfColumn(VZGridView*) override { return columns; }
    int numOfRow(VZGridView*) override { return rows; }
    Size sizeOfGridItem(VZGridView*) override { return cell; }
    // A null answer to an offered node tells the grid to keep that node. A new cell is made only
    // when nothing is offered, so the recorded node shows whether a cell was reused.
    Node* nodeOfGridViewAtIndex(VZGridView*, Node* node, int index) override
    {
        requests.push_back({index, node});
        return node ? nullptr : viewstest::makeCell(cell.width, cell.height);
    }
    void touchItemAtIndex(VZGridView*, Node* node, int index) override { taps.push_back({index, node}); }
    void initComplete(VZGridView*) override { ++completions; }

    int columns = 3;
    int rows = 2;
    Size cell = Size(40, 30);
    std::vector<viewstest::Request> requests;
    std::vector<viewstest::Request> taps;
    int completions = 0;
};

class GridViewTest : public ::testing::Test {
protected:
    GridViewTest()
    {
        grid = VZGridView::create();
        grid->setDataSource(&source);
        grid->setDelegate(&source);
        // Cells become children of this node, not of the grid itself, so the tests look for their
        // parent and child count here.
        grid->setItemPartner(Node::create());
        grid->setPosition(Point(100, 100));
        engine.scene()->addChild(grid);
    }

    Node* cellAt(int index) const { return static_cast<Node*>(grid->getArrayGridItems()->objectAtIndex(index)); }

    qvtest::HeadlessEngine engine;
    GridSource source;
    VZGridView* grid;
};

TEST_F(GridViewTest, FillsCellsRowByRowFromTheTopAtTheirCentres)
{
    grid->reloadData(false, false);

    EXPECT_EQ(Size(120, 60), grid->getContentSize());
    ASSERT_EQ(6u, grid->getArrayGridItems()->count());
    for (int index = 0; index < 6; ++index) {
        int row = index / 3;
        int column = index % 3;
        EXPECT_EQ(index, source.requests[index].index);
        EXPECT_EQ(nullptr, source.requests[index].given);
        // The y axis points up, so the first row has the larger y. Index 4 is row 1, column 1 and
        // stands at (60, 15); index 0 stands at (20, 45).
        EXPECT_EQ(Point(20 + column * 40, 15 + (1 - row) * 30), cellAt(index)->getPosition()) << index;
        EXPECT_EQ(grid->getItemPartner(), cellAt(index)->getParent());
    }
    EXPECT_EQ(1, source.completions);
}

TEST_F(GridViewTest, ReloadOffersHeldCellsBackAndShrinkingDropsOnlyTheSurplus)
{
    grid->reloadData(false, false);
    std::vector<Node*> first;
    for (int index = 0; index < 6; ++index) {
        first.push_back(cellAt(index));
    }
    source.requests.clear();
    // The count falls from 6 to 4 while the shape changes too, so cell 3 has to move from the
    // second row to the end of the only one, at (140, 15).
    source.rows = 1;
    source.columns = 4;

    grid->reloadData(false, false);

    ASSERT_EQ(4u, grid->getArrayGridItems()->count());
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(first[index], source.requests[index].given);
        EXPECT_EQ(first[index], cellAt(index));
        EXPECT_EQ(Point(20 + index * 40, 15), cellAt(index)->getPosition());
    }
    EXPECT_EQ(nullptr, first[4]->getParent());
    EXPECT_EQ(nullptr, first[5]->getParent());
    EXPECT_EQ(4u, grid->getItemPartner()->getChildrenCount());

    source.requests.clear();
    // With the first flag set nothing is offered back, and every cell is requested afresh.
    grid->reloadData(true, false);
    ASSERT_EQ(4u, source.requests.size());
    EXPECT_EQ(nullptr, source.requests[0].given);
    EXPECT_NE(first[0], cellAt(0));
}

TEST_F(GridViewTest, PerFrameFillAddsOneRowAFrameAndCompletesOneFrameAfterTheLast)
{
    source.rows = 3;
    grid->reloadData(false, true);
    EXPECT_EQ(0u, grid->getArrayGridItems()->count());

    // Three columns give 3, 6 and 9 cells after the three frames; completion waits for a fourth,
    // and further frames do not repeat it.
    for (unsigned int frame = 1; frame <= 3; ++frame) {
        engine.step();
        EXPECT_EQ(frame * 3, grid->getArrayGridItems()->count());
        EXPECT_EQ(0, source.completions);
    }
    engine.step();
    EXPECT_EQ(1, source.completions);
    engine.step(3);
    EXPECT_EQ(1, source.completions);
}

TEST_F(GridViewTest, ZeroRowsCompleteAtOnceOrOnTheFirstFrame)
{
    source.rows = 0;
    grid->reloadData(false, false);
    EXPECT_EQ(1, source.completions);
    EXPECT_EQ(0, grid->getContentSize().height);

    // In per-frame mode even an empty grid reports nothing from within the call; the count stays
    // at 1 until a frame has run.
    grid->reloadData(false, true);
    EXPECT_EQ(1, source.completions);
    engine.step();
    EXPECT_EQ(2, source.completions);
}

// The limit holds for each axis on its own: a move of 8 points both across and down is still a
// tap, although its diagonal is about 11.3, while 8.5 along one axis is not.
TEST_F(GridViewTest, ATapIsAtMostEightPointsOfTravelAndNamesTheCellUnderIt)
{
    grid->reloadData(false, false);
    struct Case {
        Point from;
        Point to;
        int index;
    };
    // The grid's origin is (100, 100); cells are 40 x 30, three columns, two rows.
    const Case cases[] = {
        {Point(110, 150), Point(110, 150), 0},
        {Point(110, 150), Point(118, 142), 0},
        {Point(190, 110), Point(182, 118), 5},
        {Point(150, 110), Point(150, 110), 4},
        {Point(100, 100), Point(100, 100), 3},
        {Point(110, 150), Point(118.5f, 150), -1},
        {Point(110, 150), Point(110, 141.5f), -1},
        {Point(230, 110), Point(230, 110), -1},
    };
    // A window point less the origin gives the cell: (190, 110) is (90, 10) in the grid, which is
    // column 2 of the lower row, index 5. (230, 110) is 130 across, past the 120 points of
    // content, and hits nothing.
    for (const Case& c : cases) {
        source.taps.clear();
        viewstest::drag(c.from, c.to);
        if (c.index < 0) {
            EXPECT_TRUE(source.taps.empty()) << c.to.x << "," << c.to.y;
            continue;
        }
        ASSERT_EQ(1u, source.taps.size()) << c.to.x << "," << c.to.y;
        EXPECT_EQ(c.index, source.taps[0].index);
        EXPECT_EQ(cellAt(c.index), source.taps[0].given);
    }
}

// The scroll view shows window points 100 to 160. The tap at x = 150 lands on cell 4, while x =
// 190 would be cell 5 but lies outside the visible part, so a single tap is reported.
TEST_F(GridViewTest, TouchesOutsideAClippingAncestorAreRefused)
{
    grid->removeFromParent();
    engine::ScrollView* scroll = engine::ScrollView::create(Size(60, 60));
    scroll->setPosition(Point(100, 100));
    scroll->getContainer()->addChild(grid);
    grid->setPosition(Point(0, 0));
    engine.scene()->addChild(scroll);
    grid->reloadData(false, false);

    viewstest::drag(Point(150, 110), Point(150, 110));
    viewstest::drag(Point(190, 110), Point(190, 110));

    ASSERT_EQ(1u, source.taps.size());
    EXPECT_EQ(4, source.taps[0].index);
}

} // namespace
