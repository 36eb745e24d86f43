// The guide overlays: the highlighted rectangle and the arrow and banner around it, which touches
// pass to the screens below for each kind of step (through the real touch dispatcher), and how
// many frames the mask's hole takes to reach a rectangle.
#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/city/GuideLayer.h"
#include "game/city/GuideMaskSprite.h"
#include "game/city/GuideSwallowsTouchLayer.h"
#include "tests/game/tutorial/TutorialFixture.h"
#include "tests/support/PixelScene.h"

#include <algorithm>
#include <cmath>

using tutorialtest::StepRow;
using tutorialtest::TutorialTest;

namespace {

using Posted = std::vector<std::string>;

// Builds a step without going through the tables. Fields that are not set here keep what create()
// gives them, so a test that needs an arrow, a banner or an action type sets it afterwards.
GuideStep* stepOf(int display, int clickType, const engine::Rect& touch)
{
    GuideStep* step = GuideStep::create();
    step->setDisplayType(display);
    step->setClickType(clickType);
    step->setTouch(touch);
    return step;
}

// Compares the four numbers one by one, so a failure names the coordinate that is off and small
// float rounding is tolerated.
void expectRect(const engine::Rect& actual, const engine::Rect& expected)
{
    EXPECT_FLOAT_EQ(actual.origin.x, expected.origin.x);
    EXPECT_FLOAT_EQ(actual.origin.y, expected.origin.y);
    EXPECT_FLOAT_EQ(actual.size.width, expected.size.width);
    EXPECT_FLOAT_EQ(actual.size.height, expected.size.height);
}

// The window is 960 by 640, and the click type picks the window point that the touch origin is
// measured from. With the origin (-40, 10), type 1 measures from the centre: 480 - 40 = 440 and
// 320 + 10 = 330. Type 3 measures from the upper right corner: 960 - 40 = 920 and 640 + 10 = 650.
// Types 0 and 12 leave the rectangle where it is, as type 4 does.
TEST(GuideHighlight, TheTouchRectangleIsMovedByTheWindowAnchorOfItsClickType)
{
    qvtest::HeadlessEngine engine;
    const engine::Rect touch(-40, 10, 80, 50);
    const struct {
        int display;
        int clickType;
        engine::Point origin;
    } cases[] = {
        {2, 1, {440, 330}}, {2, 2, {-40, 650}}, {2, 3, {920, 650}}, {2, 4, {-40, 10}}, {2, 5, {920, 10}},
        {2, 6, {-40, 330}}, {2, 7, {920, 330}}, {2, 8, {440, 650}}, {2, 9, {440, 10}}, {2, 0, {-40, 10}},
        {2, 12, {-40, 10}}, {8, 9, {440, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "display " << c.display << ", click type " << c.clickType);
        expectRect(GuideLayer::highlightRect(stepOf(c.display, c.clickType, touch)),
                   engine::Rect(c.origin, touch.size));
    }
    // These display types have no highlight, so the touch rectangle is ignored even though the
    // step carries one.
    for (int display : {3, 4, 6, 9}) {
        expectRect(GuideLayer::highlightRect(stepOf(display, 1, touch)), engine::Rect());
    }
    // The point (0, 0) is the corner of the empty rectangle, so a plain comparison with inclusive
    // edges would accept it.
    EXPECT_FALSE(GuideLayer::isInHighlight(engine::Rect(), engine::Point(0, 0))) << "the empty rectangle holds nothing";
}

// The rectangle has its centre at (145, 215), its top at 230 and its right edge at 190. For
// display type 2 the arrow stands outside: 230 + 50 = 280 above, 190 + 40 = 230 to the right. For
// display type 8 it starts inside, off the centre by a sixth of the side it swipes along: 30 / 6 =
// 5 gives y 220 or 210, and 90 / 6 = 15 gives x 130 or 160.
TEST(GuideHighlight, TheArrowPointsAtTheRectangleOrSwipesAcrossIt)
{
    qvtest::HeadlessEngine engine;
    GuideLayer* layer = GuideLayer::create();
    // A fixed size keeps the expected positions independent of whatever picture the arrow shows.
    layer->getArrow()->setContentSize(engine::Size(40, 60));
    // The rectangle (100, 200, 90, 30): anchored at the window's lower left corner.
    const struct {
        int display;
        int arrowType;
        engine::Point start;
        float rotation;
    } cases[] = {
        {2, 1, {145, 280}, 0},   {2, 2, {145, 150}, 180}, {2, 3, {60, 215}, -90},
        {2, 4, {230, 215}, 90},  {8, 1, {145, 220}, 90},  {8, 2, {145, 210}, 90},
        {8, 3, {130, 215}, 180}, {8, 4, {160, 215}, 180},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "display " << c.display << ", arrow type " << c.arrowType);
        // Click type 4 adds no offset, so the rectangle given here is already in window
        // coordinates.
        GuideStep* step = stepOf(c.display, 4, engine::Rect(100, 200, 90, 30));
        step->setArrowType(c.arrowType);
        layer->refreshStep(step);
        EXPECT_FLOAT_EQ(layer->getArrow()->getPositionX(), c.start.x);
        EXPECT_FLOAT_EQ(layer->getArrow()->getPositionY(), c.start.y);
        EXPECT_FLOAT_EQ(layer->getArrow()->getRotation(), c.rotation);
    }
}

// The banner keeps 10 points of distance from the rectangle (300, 200, 100, 50). Type 1 puts it
// above, at y 250 + 10 = 260; type 4 to the right, at x 400 + 10 = 410; type 3 to the left. Its
// position is its lower left corner, which is why the left side has to subtract the banner's own
// width.
TEST(GuideHighlight, TheBannerFitsItsTextWithAtLeastAHundredPointsAndSitsByTheRectangle)
{
    qvtest::HeadlessEngine engine;
    GuideLayer* layer = GuideLayer::create();
    GuideStep* step = stepOf(2, 4, engine::Rect(300, 200, 100, 50));
    step->setDec("a");
    step->setDecType(1);
    layer->refreshStep(step);
    engine::Scale9Sprite* banner = layer->getBanner();
    EXPECT_TRUE(banner->isVisible());
    EXPECT_FLOAT_EQ(banner->getContentSize().width, 100) << "a label narrower than 60 points";
    EXPECT_FLOAT_EQ(banner->getPositionX(), 300);
    EXPECT_FLOAT_EQ(banner->getPositionY(), 260);

    step->setDec("按住方向键移动英雄，然后点击攻击键攻击敌人");
    step->setDecType(4);
    layer->refreshStep(step);
    // The width of this text depends on the font, so the expected value is worked out from the
    // label: 40 points of padding, rounded down to a whole number.
    const float width = banner->getContentSize().width;
    EXPECT_FLOAT_EQ(width, std::floor(layer->getBannerLabel()->getContentSize().width + 40));
    EXPECT_GT(width, 100);
    EXPECT_FLOAT_EQ(layer->getBannerLabel()->getPositionX(), width / 2);
    EXPECT_FLOAT_EQ(banner->getPositionX(), 410);
    EXPECT_FLOAT_EQ(banner->getPositionY(), 200);

    step->setDecType(3);
    layer->refreshStep(step);
    EXPECT_FLOAT_EQ(banner->getPositionX(), 300 - 10 - width);

    // "0" hides the banner, and the end of an animation does not show it again.
    step->setDec("0");
    // The order matters: the step is set first, then an animation is started and ended by hand.
    // The end brings the arrow back but has to leave the hidden banner alone.
    layer->refreshStep(step);
    layer->startAction();
    layer->actionEnd();
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(layer->getArrow()->isVisible());
}

// A touch recorder where a game screen's button would be: below the overlays, claiming what
// reaches it.
class ScreenBelow : public engine::Layer {
public:
    bool init() override
    {
        engine::Layer::init();
        setTouchPriority(1);
        setTouchEnabled(true);
        return true;
    }
    // Answering true claims the touch. Counting only the begin makes one tap count as one,
    // whatever happens to its end.
    bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override
    {
        ++touches;
        return true;
    }
    int touches = 0;
};

// The rectangle covers x 100 to 300 and y 100 to 200 of the window. The test's points are chosen
// around it: (150, 150) lies inside and (600, 500) outside.
StepRow highlight(int code, int display, int endType)
{
    StepRow row{code, display, endType};
    row.clickType = 4;
    row.touch = "100;100;200;100";
    return row;
}

// Unlike highlight(), this sets neither a click type nor a touch rectangle.
StepRow waiting(int code, int display)
{
    StepRow row{code, display, 0, 100000};
    return row;
}

// Guide 12 of mission 4001: highlights that end on a tap (followed by a step without overlays,
// or by another highlight), one that a screen's event ends, the same with the guide layer hidden
// (display type 3), a whole-window step that ends on a tap, and a delay.
class OverlayTouchTest : public TutorialTest {
protected:
    // The cases of the test below address these steps by index: 0 is 201, 2 is 202, 4 is 204, 6 is
    // 601 and 8 is 401. What follows a step matters as much as the step itself, since a tap that
    // ends it is passed or swallowed by what comes next. Inserting a step shifts the indexes after
    // it.
    OverlayTouchTest()
        : TutorialTest({{12, 10, 4001, "201;701;202;301;204;205;601;206;401"}},
                       {highlight(201, 2, 4), waiting(701, 0), highlight(202, 2, 0), highlight(301, 3, 0),
                        highlight(204, 2, 4), highlight(205, 2, 0), highlight(601, 6, 4), highlight(206, 2, 0),
                        waiting(401, 4)})
    {
        m_below = engine::createWithInit<ScreenBelow>();
        m_engine.scene()->addChild(m_below, 5);
    }

    void startAt(int index)
    {
        setMission("4001");
        // The index has to be set before the guide is judged, because the guide starts at the step
        // that this index names.
        guide()->setCurrentIndex(index);
        ASSERT_TRUE(guide()->judgeGuide(GuideManager::kSceneBattle));
    }

    void settle()
    {
        GuideLayer* layer = guide()->getGuideLayer();
        // When the manager has no guide layer there is no animation to wait for, so that counts as
        // settled at once. Otherwise the hole gets 60 frames to arrive.
        ASSERT_TRUE(m_engine.stepUntil([layer] { return !layer || !layer->getActioning(); }, 60));
    }

    static void tap(const engine::Point& at)
    {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        // Begin and end share one touch id and one point, so the dispatcher sees a single tap
        // without movement.
        touches->touchBegan(1, at);
        touches->touchEnded(1, at);
    }

    ScreenBelow* m_below;
};

// Each case checks two independent results: whether the recorder got the touch, and whether the
// step ended. The display type 3 case starts at step 202 and moves on once to reach 301, so the
// guide layer has already been in use when it is hidden.
TEST_F(OverlayTouchTest, WhichTouchesReachTheScreenBelowAndWhichEndTheStep)
{
    const engine::Point inside(150, 150);
    const engine::Point outside(600, 500);
    const struct {
        const char* what;
        int startIndex;
        int nextSteps;
        bool settled;
        engine::Point at;
        bool reaches;
        bool ends;
    } cases[] = {
        {"end type 4, inside, no overlays next: ends and presses below", 0, 0, true, inside, true, true},
        {"end type 4, outside, a highlight next: ends, swallowed", 4, 0, true, outside, false, true},
        {"end type 4, inside, a highlight next: ends, swallowed while the hole moves on", 4, 0, true, inside, false,
         true},
        {"end type 0, inside: passes", 2, 0, true, inside, true, false},
        {"end type 0, outside: swallowed", 2, 0, true, outside, false, false},
        {"during the hole animation: swallowed", 2, 0, false, inside, false, false},
        {"display type 3, the guide layer hidden: nothing passes", 2, 1, true, inside, false, false},
        {"display type 6, no rectangle: ends, swallowed", 6, 0, true, inside, false, true},
        {"a delay: swallowed", 8, 0, true, inside, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startAt(c.startIndex);
        for (int i = 0; i < c.nextSteps; ++i) {
            guide()->nextStep();
        }
        if (c.settled) {
            settle();
        }
        // The code is read before the tap, because a tap that ends the step makes the next one
        // current. Taking the posts here also drops the "start" messages of the setup.
        const int code = guide()->getCurrentStep()->getCode();
        m_steps.take();
        m_below->touches = 0;
        tap(c.at);
        EXPECT_EQ(m_below->touches, c.reaches ? 1 : 0);
        const Posted posted = m_steps.take();
        // Only the first post is compared: ending 204 also posts the start of 205 after it.
        EXPECT_EQ(!posted.empty() && posted.front() == "finish " + std::to_string(code), c.ends);
        // The next case starts from no step.
        guide()->setGuideData(nullptr);
        // If a step were left running, judgeGuide() would answer true without starting anything,
        // and the next case would pass startAt() while still on the old step.
        guide()->setISGuiding(false);
        guide()->setISDelayNext(false);
    }
}

TEST_F(OverlayTouchTest, TheOverlaysHighlightTheStepsRectangle)
{
    startAt(0);
    GuideSwallowsTouchLayer* filter = guide()->getTouchLayer();
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(guide()->getGuideLayer()->getActioning()) << "the hole starts from the whole window";
    settle();
    expectRect(filter->getHighlightRect(), engine::Rect(100, 100, 200, 100));
    expectRect(guide()->getGuideLayer()->getHighlightRect(), engine::Rect(100, 100, 200, 100));
    // The hole is drawn 8 points larger on each side: 100 - 8 = 92, 200 + 16 = 216, 100 + 16 =
    // 116. The touch filter keeps the exact rectangle, so the margin is visible but is not part of
    // the highlight.
    expectRect(filter->getGuideMaskSprite()->getHoleArea(), engine::Rect(92, 92, 216, 116));
    EXPECT_EQ(filter->getGuideMaskSprite()->getGuideLayer(), guide()->getGuideLayer());
}

// The mask on its own, linked to a guide layer that tells when an animation runs.
class MaskFrames : public ::testing::Test {
protected:
    MaskFrames()
    {
        m_layer = GuideLayer::create();
        m_mask = GuideMaskSprite::create();
        // The link lets the mask report its animation to the layer; framesTo() reads
        // getActioning() from the layer, not from the mask.
        m_mask->setGuideLayer(m_layer);
        m_engine.scene()->addChild(m_layer);
        m_engine.scene()->addChild(m_mask);
    }

    // Frames until the hole has reached the rectangle (-1: not within two seconds).
    int framesTo(const engine::Rect& rect, int actionType)
    {
        GuideStep* step = stepOf(2, 4, rect);
        step->setActionType(actionType);
        step->setISBigBG(true);
        m_mask->resetRect(rect, step);
        // A frame is stepped before the first check, so the smallest answer is 1, even when the
        // hole takes the rectangle at once.
        for (int frames = 1; frames <= 60; ++frames) {
            m_engine.step();
            if (!m_layer->getActioning()) {
                return frames;
            }
        }
        return -1;
    }

    qvtest::HeadlessEngine m_engine;
    GuideLayer* m_layer;
    GuideMaskSprite* m_mask;
};

// The distance runs from the corner of the present hole to the corner of the new rectangle before
// it is grown, and is divided by 60 and rounded down. The second case leaves the hole at (322,
// 112), so going to y 730 is 618 points and 10 frames; the third leaves it at (322, 722), so going
// to x 30 is 292 points and 4 frames. Reordering the cases changes these counts.
TEST_F(MaskFrames, TheHoleTravelsSixtyPointsAFrameAlongItsLongerAxisThenTakesTheGrownRectangle)
{
    // From the whole window (origin 0, 0) at creation; each case starts where the last ended, on
    // the rectangle grown by 8 points.
    const struct {
        engine::Rect rect;
        int actionType;
        int frameCount;
    } cases[] = {
        {{300, 100, 50, 50}, 0, 5}, // 300 points right: five frames
        {{330, 120, 50, 50}, 0, 0}, // less than 60 on both axes: at once
        {{330, 730, 50, 50}, 0, 10}, // 618 up
        {{30, 730, 80, 40}, 1, 4},   // 292 left, stretched: over both rectangles, then onto the new one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.rect.origin.x << ", " << c.rect.origin.y);
        const int frames = framesTo(c.rect, c.actionType);
        EXPECT_EQ(m_mask->getFrameCount(), c.frameCount);
        if (c.actionType == 0) {
            EXPECT_EQ(frames, std::max(1, c.frameCount));
        } else {
            // The stretched move has two phases of about frameCount frames each, so 4 gives
            // roughly 8; the tolerance covers the frames around the turn.
            EXPECT_NEAR(frames, 2 * c.frameCount, 2);
        }
        expectRect(m_mask->getHoleArea(), engine::Rect(c.rect.origin.x - 8, c.rect.origin.y - 8,
                                                        c.rect.size.width + 16, c.rect.size.height + 16));
    }
}

// The way from 0 to 240 takes 240 / 60 = 4 frames. The arrow stays hidden until the last of them.
TEST_F(MaskFrames, TheSlideMovesTheHoleByEqualStepsAndIsTouchProofMeanwhile)
{
    GuideStep* step = stepOf(2, 4, engine::Rect(240, 0, 60, 60));
    step->setISBigBG(true);
    m_mask->resetRect(step->getTouch(), step);
    m_engine.step(2);
    EXPECT_FLOAT_EQ(m_mask->getHoleArea().origin.x, 120) << "two of four steps of 60";
    EXPECT_TRUE(m_layer->getActioning());
    EXPECT_FALSE(m_layer->getArrow()->isVisible());
    m_engine.step(2);
    EXPECT_FALSE(m_layer->getActioning());
    EXPECT_TRUE(m_layer->getArrow()->isVisible());
}

} // namespace

namespace {

// The mask drawn over a white window with the package's pictures.
TEST(GuideMaskPixels, OutsideTheHoleTheWindowIsDarkInsideItShowsWhatLiesBelow)
{
    // The grown hole covers x 392 to 508 and y 292 to 368. The sample at x 395 therefore lies left
    // of the step's rectangle, which begins at 400, but still inside the hole.
    qvtest::PixelScene scene(960, 640);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackageRoot(QV_PACKAGE_DIR);
    files->setSearchPaths({"ui"});
    scene.scene()->addChild(engine::LayerColor::create(engine::Color4B(255, 255, 255, 255)));
    GuideMaskSprite* mask = GuideMaskSprite::create();
    scene.scene()->addChild(mask, 1);
    GuideStep* step = stepOf(2, 4, engine::Rect(400, 300, 100, 60));
    step->setISBigBG(true);
    mask->resetRect(step->getTouch(), step);
    // The longer way, 400 points, takes 6 frames, so 12 leave the hole at rest before the picture
    // is taken.
    scene.step(12);
    scene.render();
    EXPECT_TRUE(qvtest::near(scene.at(450, 330), {255, 255, 255})) << "the hole";
    EXPECT_TRUE(qvtest::near(scene.at(395, 330), {255, 255, 255})) << "the 8-point margin";
    // One sample on each of the four sides of the hole, so a mask that leaves one side uncovered
    // is noticed.
    for (const engine::Point& dark : {engine::Point(100, 330), engine::Point(800, 330), engine::Point(450, 600),
                                      engine::Point(450, 50)}) {
        EXPECT_TRUE(qvtest::near(scene.at(static_cast<int>(dark.x), static_cast<int>(dark.y)), {95, 95, 95}, 6))
            << dark.x << ", " << dark.y;
    }
}

} // namespace
