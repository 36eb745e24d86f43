/*
 * Drives a scroll view and a page view from the same layout by sending touches to the dispatcher
 * and stepping the engine, then reads where their contents ended up. Touches act at once, while
 * springing back, gliding, timed scrolls and page turns advance only when the engine is stepped.
 * The scroll position is the y of the inner container: a view of 300 over a container of 900
 * allows -600 with the top showing up to 0 with the bottom showing. Moving the finger up raises
 * the value.
 */
#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ScrollSwitch.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchGroup.h"

#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using engine::Point;
using namespace engine::ui;

namespace {

// Gives each test a freshly loaded layout inside a running scene, with its scroll view and page
// view at hand.
class ScrollingWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first so that files written during a test go to its own temporary directory.
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        m_root = LayoutReader::getInstance()->widgetFromJsonFile(std::string(QV_FIXTURES_DIR) + "/layouts/scroll.json");
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // these pointers without checking them again.
        ASSERT_NE(nullptr, m_root);
        m_group = TouchGroup::create();
        m_group->addWidget(m_root);
        m_engine.scene()->addChild(m_group);
        m_scroll = dynamic_cast<ScrollView*>(m_root->getChildByName("scl_list"));
        m_pages = dynamic_cast<PageView*>(m_root->getChildByName("pv_pages"));
        ASSERT_NE(nullptr, m_scroll);
        ASSERT_NE(nullptr, m_pages);
    }

    // The first point begins the touch, each later one is a move, and the last one is also where
    // the touch ends. Two points therefore give began, moved, ended. The list must not be empty.
    // No engine step happens in between, so no animation runs during a drag.
    void drag(const std::vector<Point>& points)
    {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->touchBegan(1, points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            touches->touchMoved(1, points[i]);
        }
        touches->touchEnded(1, points.back());
    }

    Point inner() const { return m_scroll->getInnerContainer()->getPosition(); }

    // Members are destroyed in reverse order, so the engine goes before the directory is removed.
    qvtest::TempDir m_dir;
    qvtest::HeadlessEngine m_engine;
    Widget* m_root = nullptr;
    TouchGroup* m_group = nullptr;
    ScrollView* m_scroll = nullptr;
    PageView* m_pages = nullptr;
};

} // namespace

TEST_F(ScrollingWidgetsTest, DragMovesTheInnerContainerWithinItsBounds)
{
    // View 200x300 at (100, 100) over a 900 high container, top shown first.
    EXPECT_EQ(Point(0, -600), inner());

    drag({Point(150, 150), Point(150, 200), Point(180, 350)});
    // The finger rises 50 and then 150, which takes -600 to -400. The 30 sideways has no effect,
    // as this view scrolls vertically.
    EXPECT_EQ(Point(0, -400), inner());
    drag({Point(150, 120), Point(150, 390), Point(150, 390), Point(150, 390)});
    drag({Point(150, 120), Point(150, 390)});
    // The two drags of 270 would lead from -400 to 140; the container is held at 0.
    EXPECT_EQ(Point(0, 0), inner());
    drag({Point(150, 300), Point(150, 120)});
    EXPECT_EQ(Point(0, -180), inner());
}

TEST_F(ScrollingWidgetsTest, BounceLetsTheContainerOvershootAndSpringBack)
{
    m_scroll->setBounceEnabled(true);
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(1, Point(150, 300));
    touches->touchMoved(1, Point(150, 200));
    // 100 below the lower bound of -600. Without bounce the container would stay at the bound.
    EXPECT_EQ(Point(0, -700), inner());
    touches->touchEnded(1, Point(150, 200));
    // Letting go starts an automatic scroll back to the bound. The limit on steps keeps a scroll
    // that never finishes from hanging the test.
    EXPECT_TRUE(m_engine.stepUntil([&] { return !m_scroll->isAutoScrolling(); }, 30));
    EXPECT_EQ(Point(0, -600), inner());
}

TEST_F(ScrollingWidgetsTest, DraggingFromAButtonScrollsAndCancelsTheButton)
{
    Widget* button = m_scroll->getChildByName("btn_item");
    std::vector<int> events;
    button->addTouchEventListener([&](engine::Ref*, TouchEventType type) { events.push_back(type); });
    // btn_item sits at y 850 of the container, 250 in the view: (200, 350) in the window.
    drag({Point(200, 350), Point(200, 352), Point(200, 370)});

    EXPECT_EQ(Point(0, -580), inner());
    // A move of 2 leaves the press alone, but 20 from the start turns it into a scroll. The button
    // still hears that second move, then the cancel, and nothing on release. The container has
    // moved by the full 20, not just by the part beyond the threshold.
    EXPECT_EQ((std::vector<int>{TOUCH_EVENT_BEGAN, TOUCH_EVENT_MOVED, TOUCH_EVENT_MOVED, TOUCH_EVENT_CANCELED}), events);
    events.clear();
    // The button has moved up 20 with the container, so the finger starts at 370. A move of 2 is
    // still a tap.
    drag({Point(200, 370), Point(200, 372)});
    EXPECT_EQ((std::vector<int>{TOUCH_EVENT_BEGAN, TOUCH_EVENT_MOVED, TOUCH_EVENT_ENDED}), events);
}

TEST_F(ScrollingWidgetsTest, ChildrenOutsideTheViewAreNotTouched)
{
    int heard = 0;
    m_scroll->getChildByName("btn_far")->addTouchEventListener([&](engine::Ref*, TouchEventType) { ++heard; });
    // btn_far sits at y 100 of the container: 500 below the bottom edge of the view.
    drag({Point(200, -400), Point(200, -400)});
    EXPECT_EQ(0, heard);
    m_scroll->jumpToBottom();
    // At the bottom the container's offset is 0, so y 100 in it is 200 in the window. The drag
    // stays on one point, yet its move is reported, which makes three events.
    drag({Point(200, 200), Point(200, 200)});
    EXPECT_EQ(3, heard);
}

TEST_F(ScrollingWidgetsTest, JumpsAndTimedScrollsReachTheirTargets)
{
    m_scroll->jumpToBottom();
    EXPECT_EQ(Point(0, 0), inner());
    m_scroll->jumpToTop();
    EXPECT_EQ(Point(0, -600), inner());
    m_scroll->jumpToPercentVertical(50);
    // Percentages count from the top: 0 is -600, 100 is 0, and 50 lies halfway.
    EXPECT_EQ(Point(0, -300), inner());

    m_scroll->scrollToPercentVertical(100, 0.5f, true);
    m_engine.step(3);
    float early = inner().y;
    EXPECT_GT(early, -300);
    EXPECT_LT(early, 0);
    // Decelerating: the first tenth of the time covers more than a tenth of the way.
    EXPECT_GT(early + 300, 300 * 0.2f);
    m_engine.step(20);
    EXPECT_EQ(Point(0, 0), inner());
    EXPECT_FALSE(m_scroll->isAutoScrolling());

    m_scroll->scrollToTop(0.3f, false);
    m_engine.step(15);
    EXPECT_EQ(Point(0, -600), inner());
}

TEST_F(ScrollingWidgetsTest, PositionIsSavedAndRestoredThroughTheSettingsStore)
{
    EXPECT_FALSE(m_scroll->restoreInnerContainerPosition("HERO_SCL_POS_KEY"));
    m_scroll->jumpToPercentVertical(25);
    m_scroll->saveInnerContainerPosition("HERO_SCL_POS_KEY");
    // Stored as text, x and y with six decimals. 25 percent from the top is -600 * 0.75 = -450.
    EXPECT_EQ("0.000000,-450.000000", engine::UserDefault::getInstance()->getStringForKey("HERO_SCL_POS_KEY"));

    // Moves away from the saved place, so that the restore has something to change.
    m_scroll->jumpToTop();
    EXPECT_TRUE(m_scroll->restoreInnerContainerPosition("HERO_SCL_POS_KEY"));
    EXPECT_EQ(Point(0, -450), inner());

    // A position beyond a list that has since shrunk is kept within its bounds.
    m_scroll->setInnerContainerSize(engine::Size(200, 400));
    // The container is now 400 high, so the lowest position is 300 - 400 = -100, and the stored
    // -450 is held there.
    EXPECT_TRUE(m_scroll->restoreInnerContainerPosition("HERO_SCL_POS_KEY"));
    EXPECT_EQ(Point(0, -100), inner());

    engine::UserDefault::getInstance()->setStringForKey("HERO_SCL_POS_KEY", "garbage");
    EXPECT_FALSE(m_scroll->restoreInnerContainerPosition("HERO_SCL_POS_KEY"));
    // Text that cannot be read as a position leaves the container where it was.
    EXPECT_EQ(Point(0, -100), inner());
}

TEST_F(ScrollingWidgetsTest, PageViewTurnsByDrag)
{
    struct Listener : engine::Ref {
        void onTurn(engine::Ref*, PageViewEventType type) { events.push_back(type); }
        std::vector<int> events;
    } listener;
    m_pages->addEventListenerPageView(&listener, pagevieweventselector(Listener::onTurn));

    // A short drag springs back.
    drag({Point(800, 200), Point(760, 200)});
    // Leaves time for the page to move back. 40 is less than the 100 that a turn needs.
    m_engine.step(15);
    EXPECT_EQ(0, m_pages->getCurPageIndex());
    EXPECT_TRUE(listener.events.empty());
    EXPECT_EQ(Point(0, 0), m_pages->getPage(0)->getPosition());

    // Past a quarter of the 400 wide view: the next page.
    drag({Point(800, 200), Point(650, 200)});
    m_engine.step(15);
    EXPECT_EQ(1, m_pages->getCurPageIndex());
    EXPECT_EQ(Point(0, 0), m_pages->getPage(1)->getPosition());
    // The page that was left sits one view width, 400, to the left.
    EXPECT_EQ(Point(-400, 0), m_pages->getPage(0)->getPosition());
    EXPECT_EQ((std::vector<int>{PAGEVIEW_EVENT_TURNING}), listener.events);

    drag({Point(600, 200), Point(800, 200)});
    m_engine.step(15);
    EXPECT_EQ(0, m_pages->getCurPageIndex());
    // No page before the first one.
    drag({Point(600, 200), Point(800, 200)});
    m_engine.step(15);
    EXPECT_EQ(0, m_pages->getCurPageIndex());
    // Only the two real turns are reported; neither the short drag nor the one before the first
    // page adds an event.
    EXPECT_EQ(2u, listener.events.size());
}

TEST_F(ScrollingWidgetsTest, GlobalSwitchStopsScrollingButKeepsTaps)
{
    engine::ScrollSwitch::setEnabled(false);
    std::vector<int> events;
    m_scroll->getChildByName("btn_item")->addTouchEventListener([&](engine::Ref*, TouchEventType type) { events.push_back(type); });
    drag({Point(200, 350), Point(200, 370), Point(200, 352)});
    drag({Point(800, 200), Point(600, 200)});
    m_engine.step(15);

    EXPECT_EQ(Point(0, -600), inner());
    // With scrolling off, a move of 20 no longer cancels the button, so the press ends as a normal
    // tap.
    EXPECT_EQ((std::vector<int>{TOUCH_EVENT_BEGAN, TOUCH_EVENT_MOVED, TOUCH_EVENT_MOVED, TOUCH_EVENT_ENDED}), events);
    EXPECT_EQ(0, m_pages->getCurPageIndex());
    // The switch is global and outlives this test, so it has to be turned on again. The checks
    // above are EXPECTs, which do not leave the function on failure, so this line is reached.
    engine::ScrollSwitch::setEnabled(true);
    drag({Point(200, 300), Point(200, 320)});
    EXPECT_EQ(Point(0, -580), inner());
}

TEST_F(ScrollingWidgetsTest, AFlickGlidesOnAndSlowsDown)
{
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(1, Point(150, 150));
    // Time has to pass between the touches, because a flick is told by its speed as well as its
    // distance.
    m_engine.step();
    touches->touchMoved(1, Point(150, 180));
    m_engine.step();
    touches->touchEnded(1, Point(150, 180));
    EXPECT_EQ(Point(0, -570), inner());
    EXPECT_TRUE(m_scroll->isCoasting());

    m_engine.step(3);
    float early = inner().y;
    m_engine.step(3);
    float later = inner().y;
    EXPECT_GT(early, -570);
    // Slower now than at first.
    EXPECT_LT(later - early, early + 570);
    EXPECT_TRUE(m_engine.stepUntil([&] { return !m_scroll->isCoasting(); }, 90));
    EXPECT_GT(inner().y, later);
    EXPECT_LE(inner().y, 0);

    // A slow drag, or inertia turned off, stops where the finger leaves.
    m_scroll->setInertiaScrollEnabled(false);
    touches->touchBegan(1, Point(150, 150));
    m_engine.step();
    touches->touchMoved(1, Point(150, 120));
    m_engine.step();
    touches->touchEnded(1, Point(150, 120));
    // Read right after the release; ten more steps must not change it.
    Point released = inner();
    m_engine.step(10);
    EXPECT_EQ(released, inner());
}
