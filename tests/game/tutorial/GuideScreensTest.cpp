// The tutorial's screens: the dialogue (UI 400) with the lines it chooses and the sides they are
// spoken from, the reward screen (UI 401) with its grant in the save, and the new-function popup
// (UI 82); each ends its step as its end type says.
#include "engine/assets/FileUtils.h"
#include "engine/assets/ShaderCache.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/app/HookConnections.h"
#include "game/city/GuideMessageLayer.h"
#include "game/city/GuideMessageUI.h"
#include "game/city/GuideRewardLayer.h"
#include "game/city/VZGuideFunctionView.h"
#include "game/common/VZLanguage.h"
#include "game/data/guide/GuideMessageStep.h"
#include "game/ui/screens/UIIdTable.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/tutorial/TutorialFixture.h"
#include "tests/support/BareScreenUI.h"
#include "tests/support/TappedAsSeen.h"

using tutorialtest::StepRow;
using tutorialtest::TutorialTest;

namespace {

using Posted = std::vector<std::string>;

// Display type 9 with end value 300. The data column carries scenario line codes separated by
// semicolons; steps 903 and 902 pass unknown and empty codes through it on purpose.
StepRow dialogue(int code, int endType, const std::string& lines)
{
    StepRow row{code, 9, endType, 300};
    row.data = lines;
    return row;
}

// Display type 11 takes its text from the panel column and leaves the data column at its default
// "0", so no scenario line is named. With end type 2 the end value is a delay of 300 ms.
StepRow single(int code, int endType, const std::string& decPanel)
{
    StepRow row{code, 11, endType, 300};
    row.decPanel = decPanel;
    return row;
}

// Display type 10 with end type 0. A bar separates entries and a semicolon their fields:
// "1;500|2;20" is 500 of number 1 and 20 of number 2, the numbers getVirNumber takes.
StepRow reward(int code, const std::string& data)
{
    StepRow row{code, 10, 0};
    row.data = data;
    return row;
}

StepRow popup(int code, const std::string& decPanel)
{
    StepRow row{code, 1, 4};
    row.decPanel = decPanel;
    return row;
}

// A modal full-window screen standing in for the win screen (UI 41), which asks the tutorial for
// its victory guide while it is being built when told to.
class ModalScreen : public engine::Layer {
public:
    // Static because the screen is made by the creator registered for its UI id, so a test has no
    // instance to configure before init runs.
    static bool& asksTheGuide()
    {
        static bool asks = false;
        return asks;
    }
    bool init() override
    {
        if (!Layer::init()) {
            return false;
        }
        addChild(engine::LayerColor::create(engine::Color4B(30, 60, 90, 255), 960, 640));
        setTouchPriority(1);
        setTouchEnabled(true);
        // Asking inside init makes the reward open while showUIById is still building this screen.
        if (asksTheGuide()) {
            GuideManager::shareManager()->judgeGuide(GuideManager::kSceneBattle);
        }
        return true;
    }
    bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override { return true; }
};

// Guide 12 of mission 4001 over the sample scenario (lines 1 and 3 by hero 1011 on the left,
// line 2 by hero 1002 on the right): two dialogues, a single line ending in a delay, a dialogue
// naming no line, a reward, a popup and a dialogue that waits for a tap it never gets.
class GuideScreensTest : public TutorialTest {
protected:
    // The order of the codes in the guide's step text gives the indexes passed to startAt: 0 is
    // 901, 1 is 903, 2 is 1101, 3 is 902, 4 is 1001, 5 is 101 and 6 is 904. Moving a code shifts
    // the tests that start by index.
    GuideScreensTest()
        : TutorialTest({{12, 10, 4001, "901;903;1101;902;1001;101;904"}},
                       {dialogue(901, 0, "1;2;3"), dialogue(903, 0, "1;99;3"),
                        single(1101, 2, "消灭所有敌人，赢得胜利！"), dialogue(902, 0, "98;;99"), reward(1001, "1;500|2;20|3;4;5"), popup(101, "没有这个文字"),
                        dialogue(904, 4, "4")})
    {
        engine::FileUtils::getInstance()->addSearchPath(std::string(QV_PACKAGE_DIR) + "/ui");
        m_engine.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        // Connected before a step starts, because judgeGuide opens the step's screen at once: the
        // tests fetch it straight after startAt.
        HookConnections::connectCity();
        HookConnections::connectShop();
    }

    // The mission comes first because guide 12 has trigger type 10, which compares the current
    // mission with 4001. The index is set before judgeGuide so that the guide begins at that step.
    // A failed ASSERT returns only from this helper, so the tests still check the screen they
    // fetch.
    void startAt(int index)
    {
        setMission("4001");
        guide()->setCurrentIndex(index);
        ASSERT_TRUE(guide()->judgeGuide(GuideManager::kSceneBattle));
    }

    template <typename Screen>
    static Screen* open(int id)
    {
        return screenOf<Screen>(UIManager::shareManager()->getUIObject(id));
    }

    // Sends both halves of one touch in world coordinates without stepping a frame, so what the
    // tap causes can be checked right after the call.
    static void tap(const engine::Point& at)
    {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->touchBegan(1, at);
        touches->touchEnded(1, at);
    }

    // Lets the current line be uncovered, then taps.
    void readAndTap()
    {
        // At 30 frames a second this is one second, more than the 0.75 s that a text of three
        // lines takes to uncover.
        m_engine.step(30);
        tap(engine::Point(480, 320));
    }

    static std::vector<int> lineCodes(const GuideMessageLayer* screen)
    {
        std::vector<int> codes;
        for (int i = 0; i < screen->getLineCount(); ++i) {
            codes.push_back(screen->getLine(i)->getCode());
        }
        return codes;
    }

    // Compares program pointers: the dark look is the cached shader itself set on the portrait, so
    // no pixels need to be read.
    static bool darkened(const GuideMessageUI* panel)
    {
        return panel->getPortrait()->getShaderProgram() ==
               engine::ShaderCache::getInstance()->programForKey("ShaderCustomActorDark");
    }
};

TEST_F(GuideScreensTest, TheDialogueSpeaksItsLinesInTurnFromTheirSidesAndEndsItsStep)
{
    startAt(0);
    GuideMessageLayer* screen = open<GuideMessageLayer>(400);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(lineCodes(screen), (std::vector<int>{1, 2, 3}));
    GuideMessageUI* left = screen->getLeftPanel();
    GuideMessageUI* right = screen->getRightPanel();
    EXPECT_TRUE(left->isVisible() && right->isVisible());
    EXPECT_TRUE(left->getBox()->isVisible());
    EXPECT_FALSE(right->getBox()->isVisible()) << "the partner only listens";
    EXPECT_TRUE(darkened(right));
    EXPECT_FALSE(darkened(left));
    EXPECT_EQ(left->getNameLabel()->getString(), VZLanguage::share()->getString("凯瑟琳"));
    EXPECT_FALSE(right->getNameLabel()->getString().empty()) << "hero 1002's catalogue name";
    EXPECT_EQ(left->getTextLabel()->getString(), VZLanguage::share()->getString(screen->getLine(0)->getDec()));

    // A tap while the line is still uncovered does nothing.
    m_engine.step(10);
    EXPECT_TRUE(screen->getActioning());
    EXPECT_FALSE(screen->getPromptLabel()->isVisible());
    tap(engine::Point(480, 320));
    EXPECT_EQ(screen->getLineIndex(), 0);
    // Ten and thirteen frames make 23, about 0.77 s; 22 would be 0.73 s, just short of the 0.75 s
    // needed.
    m_engine.step(13);
    EXPECT_FALSE(screen->getActioning()) << "shown after three text lines of 0.25 s";
    EXPECT_TRUE(screen->getPromptLabel()->isVisible());
    tap(engine::Point(480, 320));
    EXPECT_EQ(screen->getLineIndex(), 1);
    EXPECT_TRUE(right->getBox()->isVisible());
    EXPECT_FALSE(left->getBox()->isVisible());
    EXPECT_TRUE(darkened(left));

    m_steps.take();
    readAndTap();
    EXPECT_TRUE(m_steps.take().empty());
    readAndTap();
    EXPECT_EQ(m_steps.take(), (Posted{"finish 901", "start 903"}));

    // The next dialogue names line 99, which the scenario lacks; all its lines are on the left.
    screen = open<GuideMessageLayer>(400);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(lineCodes(screen), (std::vector<int>{1, 3}));
    EXPECT_TRUE(screen->getLeftPanel()->isVisible());
    EXPECT_FALSE(screen->getRightPanel()->isVisible());
    EXPECT_NE(screen->getDimLayer(), nullptr) << "background type 1 dims the game";
}

TEST_F(GuideScreensTest, ASingleLineIsTheGuideSpeakingThePanelTextAndItsEndTypeDelaysTheStep)
{
    startAt(2);
    GuideMessageLayer* screen = open<GuideMessageLayer>(400);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getLineCount(), 1);
    EXPECT_EQ(screen->getLine(0)->getHeroID(), 1011);
    EXPECT_EQ(screen->getLine(0)->getDec(), "消灭所有敌人，赢得胜利！");
    EXPECT_FALSE(screen->getRightPanel()->isVisible());
    m_steps.take();
    readAndTap();
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(400));
    EXPECT_TRUE(guide()->getISDelayNext()) << "end type 2";
    EXPECT_TRUE(m_steps.take().empty());
    // Twelve frames are 400 ms, past the end value of 300 ms, which takes about nine.
    m_engine.step(12);
    // Only the first entry is compared, because step 902 starts after it and can end by itself
    // within the frames left.
    EXPECT_EQ(m_steps.take().front(), "finish 1101");
}

TEST_F(GuideScreensTest, ADialogueNamingNoLineEndsWithALogLine)
{
    testing::internal::CaptureStderr();
    startAt(3);
    m_steps.take();
    // The step is still running after its start and ends on this frame, so its finish lands in the
    // log that was just emptied.
    m_engine.step();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("step 902 names no scenario line"), std::string::npos);
    EXPECT_EQ(m_steps.take(), (Posted{"finish 902", "start 1001"}));
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(401));
}

TEST_F(GuideScreensTest, ADialogueWaitingForATapIsNotEndedByItsScreen)
{
    startAt(6);
    m_steps.take();
    // The same reading and tapping ends 901 on its last line; with end type 4 the screen leaves
    // the step running.
    readAndTap();
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(400));
    EXPECT_TRUE(m_steps.take().empty());
}

TEST_F(GuideScreensTest, TheRewardListsTheWellFormedEntriesAndConfirmingGrantsThemOnce)
{
    UserData* user = save();
    // Read before the start, so the checks compare gains and do not depend on the amounts in the
    // save template.
    const double coins = user->getVirNumber(1);
    const double diamonds = user->getVirNumber(2);
    startAt(4);
    GuideRewardLayer* screen = open<GuideRewardLayer>(401);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCellRow()->getChildrenCount(), 2u) << "the entry of three fields is left out";
    const std::string message = screen->getMessageLabel()->getString();
    const std::string got = VZLanguage::share()->getString("获得") + " ";
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    ASSERT_EQ(message.rfind(got, 0), 0u) << message;
    VZLanguage* language = VZLanguage::share();
    const std::string texts = language->getString("金币") + "*500," + language->getString("钻石") + "*20";
    EXPECT_NE(message.find(texts), std::string::npos) << message;
    EXPECT_EQ(user->getVirNumber(1), coins) << "nothing is granted before the confirm";

    m_steps.take();
    m_engine.step(30);
    tap(screen->convertToWorldSpace(screen->getConfirmButton()->getPosition()));
    EXPECT_EQ(user->getVirNumber(1), coins + 500);
    EXPECT_EQ(user->getVirNumber(2), diamonds + 20);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(401));
    EXPECT_EQ(m_steps.take(), (Posted{"finish 1001", "start 101"}));
}

// The order in which the reward and a modal screen open; the reward, which takes touches first,
// is drawn on top in every order.
enum class Opening { RewardWhileTheScreenIsBuilt, RewardFirst, ScreenFirst };

class RewardOverAScreen : public GuideScreensTest, public ::testing::WithParamInterface<Opening> {
protected:
    static constexpr int kModal = 41;

    void openBoth(Opening order)
    {
        // Must come before showUIById, which builds the screen from the creator registered for the
        // id.
        UIIdTable::setCreator(kModal, &qvtest::BareScreenUI<ModalScreen>::make);
        if (order == Opening::RewardWhileTheScreenIsBuilt) {
            // Does what startAt does except for judgeGuide, which ModalScreen calls from its init.
            setMission("4001");
            guide()->setCurrentIndex(4);
            ModalScreen::asksTheGuide() = true;
        } else if (order == Opening::RewardFirst) {
            startAt(4);
        }
        UIManager::shareManager()->showUIById(kModal, nullptr);
        // The flag outlives the screen, so it is cleared here to keep a later case in the same
        // process from asking the guide too.
        ModalScreen::asksTheGuide() = false;
        if (order == Opening::ScreenFirst) {
            startAt(4);
        }
    }
};

TEST_P(RewardOverAScreen, ItsConfirmIsSeenAndReached)
{
    const double coins = save()->getVirNumber(1);
    openBoth(GetParam());
    GuideRewardLayer* screen = open<GuideRewardLayer>(401);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(UIManager::shareManager()->hasUIObject(kModal));
    m_engine.step(30);
    EXPECT_TRUE(qvtest::tappedAsSeen(screen->getConfirmButton()));
    EXPECT_EQ(save()->getVirNumber(1), coins + 500) << "the confirm was reached";
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(401));
}

// The enum value is the index into the names, so both lists must keep the same order.
std::string openingName(const ::testing::TestParamInfo<Opening>& info)
{
    const char* const names[] = {"RewardWhileTheScreenIsBuilt", "RewardFirst", "ScreenFirst"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Orders, RewardOverAScreen,
    ::testing::Values(Opening::RewardWhileTheScreenIsBuilt, Opening::RewardFirst, Opening::ScreenFirst), openingName);

TEST_F(GuideScreensTest, TheNewFunctionPopupShowsItsKeyAndOnlyItsButtonEndsTheStep)
{
    startAt(5);
    VZGuideFunctionView* view = open<VZGuideFunctionView>(82);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLabContent()->getString(), "没有这个文字") << "a key without a text shows itself";
    m_steps.take();
    // A point away from the button: unlike the dialogue, the popup does not react to a tap
    // elsewhere.
    tap(engine::Point(20, 20));
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(82));
    EXPECT_TRUE(m_steps.take().empty());

    const engine::Point button = view->convertToWorldSpace(view->getBtnClick()->getPosition());
    tap(button);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(82));
    // The popup's own button ends the step, although end type 4 kept dialogue 904 open after a
    // tap.
    EXPECT_EQ(m_steps.take(), (Posted{"finish 101", "start 904"})) << "end type 4 too";
}

} // namespace
