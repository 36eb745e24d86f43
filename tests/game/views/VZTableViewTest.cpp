/*
 * Checks how a table sizes its scroll content, places its grid and chooses the scroll offset when
 * it is reloaded. The source supplies the cell count and records requests, taps and completions.
 * Most of the rules sit in a table of cases, each of which loads once, may scroll, and then loads
 * again with another count. Cells are laid out by a grid inside a scroll view, so taps and
 * frame-by-frame loading pass through both.
 */
#include "game/ui/views/VZTableView.h"

#include "engine/ext/ScrollView.h"
#include "engine/scene/Scene.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/views/VZTableViewDataSource.h"
#include "game/ui/views/VZTableViewDelegate.h"
#include "tests/game/views/ViewTestSupport.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Node;
using engine::Point;
using engine::Size;

namespace {

class ListSource : public VZTableViewDataSource, public VZTableViewDelegate {
public:
    int numOfCellItem(VZTableView*) override { return cells; }
    Size sizeOfCellItem(VZTableView*) override { return Size(50, 50); }
    // Answering null to an offered node keeps it, so a second reload can reuse the cells of the
    // first.
    Node* nodeOfCellItemAtIndex(VZTableView* table, Node* node, int index) override
    {
        EXPECT_NE(nullptr, table);
        requests.push_back({index, node});
        return node ? nullptr : viewstest::makeCell(50, 50);
    }
    void touchItemAtIndex(VZTableView*, Node* node, int index) override { taps.push_back({index, node}); }
    void initComplete(VZTableView*) override { ++completions; }

    int cells = 0;
    std::vector<viewstest::Request> requests;
    std::vector<viewstest::Request> taps;
    int completions = 0;
};

class TableViewTest : public ::testing::Test {
protected:
    // The view is taller than three cells and shorter than seven, so the cases can have content on
    // either side of its height.
    VZTableView* makeTable(EnumTableViewType type)
    {
        VZTableView* table = VZTableView::create();
        engine.scene()->addChild(table);
        table->setDelegate(&source);
        table->setDataSource(&source);
        table->setType(type);
        table->setViewSize(Size(100, 300));
        table->setPosition(Point(200, 100));
        return table;
    }

    qvtest::HeadlessEngine engine;
    ListSource source;
};

// Views are 100 x 300, cells 50 x 50.
struct ReloadCase {
    const char* name;
    EnumTableViewType type;
    int cellsBefore;
    bool scroll;
    Point scrolledTo;
    int cellsAfter;
    bool removeAll;
    Size content;
    Point offset;
    float gridY;
};

// With y pointing up, a vertical list is at its top when the offset is view height minus content
// height: 300 - 500 = -200 for ten cells. Seven cells are 350 high and allow no less than -50, so
// an offset of -100 no longer fits. Content is never lower than the view, which leaves three
// cells, 150 high, with a grid raised by 300 - 150 = 150.
const ReloadCase kReloadCases[] = {
    {"short list hangs from the top", kTableViewVertical, 3, false, {}, 3, false, Size(50, 300), Point(0, 0), 150},
    {"long list starts at its top", kTableViewVertical, 10, false, {}, 10, false, Size(50, 500), Point(0, -200), 0},
    {"scroll position survives", kTableViewVertical, 10, true, Point(0, -100), 10, false, Size(50, 500),
        Point(0, -100), 0},
    {"growing list keeps the position", kTableViewVertical, 10, true, Point(0, -100), 12, false, Size(50, 600),
        Point(0, -100), 0},
    {"shrinking below the position jumps to the top", kTableViewVertical, 10, true, Point(0, -100), 7, false,
        Size(50, 350), Point(0, -50), 0},
    {"a list at its top follows new rows to the top", kTableViewVertical, 10, false, {}, 12, false, Size(50, 600),
        Point(0, -300), 0},
    {"remove-all shows the top", kTableViewVertical, 10, true, Point(0, -100), 10, true, Size(50, 500),
        Point(0, -200), 0},
    {"zero cells fill the view height", kTableViewVertical, 0, false, {}, 0, false, Size(50, 300), Point(0, 0), 300},
    {"any non-zero type is vertical", 7, 3, false, {}, 3, false, Size(50, 300), Point(0, 0), 150},
    {"horizontal list returns to its start", kTableViewHorizontal, 10, true, Point(-120, 0), 10, false,
        Size(500, 50), Point(0, 0), 0},
};

TEST_F(TableViewTest, ReloadSizesTheContentAndKeepsOrResetsTheOffset)
{
    for (const ReloadCase& c : kReloadCases) {
        VZTableView* table = makeTable(c.type);
        source.cells = c.cellsBefore;
        table->reloadData(false, false);
        if (c.scroll) {
            // The offset is set without animation so that it is already in force when the second
            // reload reads it.
            table->getScrollView()->setContentOffset(c.scrolledTo, false);
        }
        source.cells = c.cellsAfter;
        // The first reload completed too; clearing the count leaves only the second to be checked.
        source.completions = 0;

        table->reloadData(c.removeAll, false);

        EXPECT_EQ(c.content, table->getScrollView()->getContentSize()) << c.name;
        EXPECT_EQ(c.offset, table->getScrollView()->getContentOffset()) << c.name;
        EXPECT_EQ(c.gridY, table->getGridView()->getPositionY()) << c.name;
        EXPECT_EQ(1, source.completions) << c.name;
        // Each case makes its own table at the same place, so the old one leaves the scene first.
        table->removeFromParent();
    }
}

// The final layout is known before any cell exists: four cells need 200 of the 300 points, so the
// grid is already at 100. One cell then arrives per frame, and completion follows in the fifth.
TEST_F(TableViewTest, ByTickReloadSizesAtOnceAndCompletesAfterTheLastCell)
{
    VZTableView* table = makeTable(kTableViewVertical);
    source.cells = 4;
    table->reloadData(false, true);

    EXPECT_EQ(Size(50, 300), table->getScrollView()->getContentSize());
    EXPECT_EQ(100, table->getGridView()->getPositionY());
    engine.step(4);
    EXPECT_EQ(4u, source.requests.size());
    EXPECT_EQ(0, source.completions);
    engine.step();
    EXPECT_EQ(1, source.completions);
}

// Three vertical cells hang from the top of the view at window y = 400, so cell 0 covers 350 to
// 400 and a tap at 340 falls on cell 1. Horizontal cells start at x = 200, which puts 280 in cell
// 1.
TEST_F(TableViewTest, TapsReportIndicesFromTheStartOfTheList)
{
    struct Case {
        EnumTableViewType type;
        Point at;
        int index;
    };
    // Tables sit at (200, 100) with a 100 x 300 view.
    const Case cases[] = {
        {kTableViewVertical, Point(210, 390), 0},
        {kTableViewVertical, Point(210, 340), 1},
        {kTableViewVertical, Point(240, 290), 2},
        {kTableViewHorizontal, Point(210, 110), 0},
        {kTableViewHorizontal, Point(280, 110), 1},
    };
    for (const Case& c : cases) {
        VZTableView* table = makeTable(c.type);
        source.cells = 3;
        table->reloadData(false, false);
        // The source is shared by all cases, so taps of the previous one are dropped before the
        // touch.
        source.taps.clear();

        viewstest::drag(c.at, c.at);

        ASSERT_EQ(1u, source.taps.size()) << c.at.x << "," << c.at.y;
        EXPECT_EQ(c.index, source.taps[0].index);
        // All tables occupy the same window area; one left behind could also receive the next tap.
        table->removeFromParent();
    }
}

} // namespace
