// How a step is shown and how it ends: the overlays, the screens, and the steps that nothing
// else would end (delays, display types 0 and 7, screens that cannot show a step, a step index
// past the guide).
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ScrollSwitch.h"
#include "game/city/GuideLayer.h"
#include "game/city/GuideSwallowsTouchLayer.h"
#include "game/ui/screens/UIIdTable.h"
#include "game/ui/screens/UIManager.h"
#include "tests/game/tutorial/TutorialFixture.h"
#include "tests/support/BareScreenUI.h"

using tutorialtest::RecordingStepScreen;
using tutorialtest::StepRow;
using tutorialtest::TutorialTest;

namespace {

using Posted = std::vector<std::string>;

// One guide of mission 4001 whose steps show every kind of display; the codes tell the kind:
// 2xx highlight, 4xx delay, 9xx dialogue, 10xx reward, 7xx nothing to show, 3xx and 5xx
// overlays of a step before that removed them.
class StepEndTest : public TutorialTest {
protected:
    StepEndTest()
        : TutorialTest({{12, 10, 4001, "201;202;401;701;702;301;501;901;1010;101;203"}},
                       {{201, 2, 4}, {202, 2, 1, 300}, {401, 4, 0, 500}, {701, 0, 0, 0}, {702, 7, 0, 100},
                        {301, 3, 4, 100}, {501, 5, 4, 100}, {901, 9, 0, 200}, {1010, 10, 2, 200}, {101, 1, 0},
                        {203, 8, 4}})
    {
    }

    void startAt(int index)
    {
        setMission("4001");
        guide()->setCurrentIndex(index);
        ASSERT_TRUE(guide()->judgeGuide(GuideManager::kSceneBattle));
    }

    // Frames stepped until the end of the step was posted (-1: not within ten seconds). At 30
    // frames a second an end value of v milliseconds takes about v * 30 / 1000 of them.
    int framesUntilFinished(int code)
    {
        const std::string finish = "finish " + std::to_string(code);
        for (int frames = 1; frames <= 300; ++frames) {
            m_engine.step();
            for (const std::string& posted : m_steps.take()) {
                if (posted == finish) {
                    return frames;
                }
            }
        }
        return -1;
    }
};

TEST_F(StepEndTest, AHighlightLaysBothOverlaysOnTheRootAndTheButtonEventEndsOrDelaysIt)
{
    startAt(0);
    GuideLayer* layer = guide()->getGuideLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), m_engine.scene());
    EXPECT_EQ(layer->getZOrder(), 30);
    EXPECT_EQ(guide()->getTouchLayer()->getZOrder(), 29);
    EXPECT_EQ(guide()->getTouchLayer()->getGuideLayer(), layer);
    EXPECT_EQ(layer->getStep()->getCode(), 201);
    m_steps.take();

    // End type 4 waits for a tap: the button event leaves it running.
    engine::NotificationCenter::getInstance()->postNotification(GuideStep::kBtnClickMsg);
    EXPECT_TRUE(m_steps.take().empty());
    guide()->nextStep();
    EXPECT_EQ(m_steps.take(), (Posted{"finish 201", "start 202"}));

    // End type 1 goes into a delay of its end value, 300 ms, while every overlay is hidden. The
    // event counts once the mask has reached the step's rectangle.
    ASSERT_TRUE(m_engine.stepUntil([layer] { return !layer->getActioning(); }, 30));
    engine::NotificationCenter::getInstance()->postNotification(GuideStep::kBtnClickMsg);
    EXPECT_TRUE(guide()->getISDelayNext());
    EXPECT_FALSE(layer->isVisible());
    EXPECT_NEAR(framesUntilFinished(202), 9, 1);
}

TEST_F(StepEndTest, ADelayStepEndsAfterItsEndValueInMilliseconds)
{
    startAt(2);
    EXPECT_TRUE(guide()->getISDelayNext());
    EXPECT_TRUE(guide()->getISGuiding());
    ASSERT_NE(guide()->getTouchLayer(), nullptr);
    EXPECT_FALSE(guide()->getTouchLayer()->isVisible());
    EXPECT_NEAR(framesUntilFinished(401), 15, 1);
    EXPECT_FALSE(guide()->getISDelayNext());
    EXPECT_EQ(guide()->getTouchLayer(), nullptr) << "display type 0 (the next step) removes the overlays";
}

TEST_F(StepEndTest, StepsWithNothingToEndThemEndAfterTheirEndValueWithALogLine)
{
    testing::internal::CaptureStderr();
    startAt(3);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("step 701 of display type 0 has nothing that ends it"), std::string::npos) << log;
    EXPECT_EQ(framesUntilFinished(701), 1) << "end value 0: the next frame";
    EXPECT_NEAR(framesUntilFinished(702), 3, 1) << "display type 7, 100 ms";
    EXPECT_NEAR(framesUntilFinished(301), 3, 1) << "display type 3 without overlays to show it";
    EXPECT_NEAR(framesUntilFinished(501), 3, 1) << "display type 5 without overlays to keep";
}

TEST_F(StepEndTest, AScreenThatCannotShowTheStepIsClosedAndTheStepEndsAfterItsEndValue)
{
    // Nothing builds UI 400 here (its wrapper is bound when the library loads); UI 401 is already
    // open, so it cannot open again.
    UIManager::shareManager()->showUIById(401, nullptr);
    testing::internal::CaptureStderr();
    startAt(7);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("UI 400 cannot show step 901"), std::string::npos);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(400));
    EXPECT_NEAR(framesUntilFinished(901), 6, 1);
    EXPECT_NEAR(framesUntilFinished(1010), 6, 1);
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(401)) << "the screen open before stays";
}

TEST_F(StepEndTest, AStepScreenGetsTheStepAndEndsItItself)
{
    for (int id : {82, 400, 401}) {
        ASSERT_TRUE(UIIdTable::setCreator(id, &qvtest::BareScreenUI<RecordingStepScreen>::make));
    }
    startAt(7);
    m_engine.step(30);
    EXPECT_EQ(RecordingStepScreen::shown(), (std::vector<int>{901}));
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(400));
    EXPECT_EQ(guide()->getCurrentStep()->getCode(), 901) << "the dialogue screen ends it, not a timer";

    // The screen's end with a delay (end type 2 of the reward step) still ends after the delay.
    UIManager::shareManager()->removeUIByID(400);
    guide()->nextStep();
    EXPECT_EQ(RecordingStepScreen::shown(), (std::vector<int>{901, 1010}));
    guide()->delayNextStep();
    EXPECT_NEAR(framesUntilFinished(1010), 6, 1);
    EXPECT_EQ(guide()->getCurrentStep()->getCode(), 101);
    EXPECT_EQ(RecordingStepScreen::shown(), (std::vector<int>{901, 1010, 101}));
}

TEST_F(StepEndTest, AStepIndexPastTheGuideEndsTheGuideAndScrollsAgain)
{
    startAt(0);
    m_steps.take();
    guide()->setCurrentIndex(42);
    guide()->startGuideStep();
    EXPECT_TRUE(m_steps.take().empty());
    EXPECT_TRUE(engine::ScrollSwitch::isEnabled());
    EXPECT_FALSE(guide()->getISGuiding());
    EXPECT_EQ(guide()->getGuideDataIndex(), 1);
    EXPECT_EQ(guide()->getGuideLayer(), nullptr);
    EXPECT_EQ(save()->getGuided(), "12_42");
}

TEST_F(StepEndTest, ADisplayTypeEightHighlightLetsTheViewsScroll)
{
    startAt(10);
    EXPECT_TRUE(engine::ScrollSwitch::isEnabled());
    ASSERT_NE(guide()->getGuideLayer(), nullptr);
    EXPECT_EQ(guide()->getGuideLayer()->getStep()->getCode(), 203);
}

} // namespace
