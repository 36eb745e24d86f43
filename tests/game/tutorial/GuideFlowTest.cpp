// A guide from its trigger to its end: the saved progress, the step notifications, the two
// getters the other folders ask, the chain of type-13 guides and the skip rule.
#include "engine/ext/ScrollSwitch.h"
#include "game/app/HookConnections.h"
#include "game/data/CityHooks.h"
#include "tests/game/tutorial/TutorialFixture.h"

using tutorialtest::GuideRow;
using tutorialtest::StepRow;
using tutorialtest::TutorialTest;

namespace {

using Posted = std::vector<std::string>;

// The order of the rows matters: guide 12 sits at index 0 and waits for mission 4001, guide 20
// sits at index 1 and waits for the city. That is why getGuideDataIndex() answers 1 once guide 12
// has ended.
class GuideFlowTest : public TutorialTest {
protected:
    GuideFlowTest()
        : TutorialTest({{12, 10, 4001, "1001;1009;1002"}, {20, 12, 0, "2001"}},
                       {{1001}, {1009}, {1002}, {2001}})
    {
    }
};

// Saved progress is the guide's id, an underscore and the step's index, not its code: step 1009 of
// guide 12 is saved as "12_1". The checks run in sequence on one manager, so each block depends on
// the state the block before it left.
TEST_F(GuideFlowTest, StepsSaveTheirIndexAndPostTheirStartAndEnd)
{
    EXPECT_TRUE(guide()->getPausedGame());
    // Mission 4002 matches no row's trigger value, so nothing starts and nothing is posted.
    setMission("4002");
    EXPECT_FALSE(guide()->judgeGuide(GuideManager::kSceneBattle));
    EXPECT_TRUE(m_steps.take().empty());

    setMission("4001");
    EXPECT_TRUE(guide()->judgeGuide(GuideManager::kSceneBattle));
    EXPECT_EQ(save()->getGuided(), "12_0");
    EXPECT_EQ(m_steps.take(), (Posted{"start 1001"}));
    EXPECT_TRUE(guide()->getISGuiding());
    EXPECT_FALSE(guide()->getPausedGame());
    EXPECT_FALSE(engine::ScrollSwitch::isEnabled());
    // Asking again while a step runs must not start it twice, whatever scene is passed: the answer
    // is true but no second "start 1001" is posted.
    EXPECT_TRUE(guide()->judgeGuide(GuideManager::kSceneCity)) << "a running step answers true";
    EXPECT_TRUE(m_steps.take().empty());

    struct Next {
        Posted posted;
        const char* saved;
        bool paused;
    };
    // One nextStep() call posts the finish of the old step before the start of the new one. The
    // paused answer follows the step: false for 1001, true for 1009, false again for 1002.
    for (const Next& next : {Next{{"finish 1001", "start 1009"}, "12_1", true},
                             Next{{"finish 1009", "start 1002"}, "12_2", false}}) {
        guide()->nextStep();
        EXPECT_EQ(m_steps.take(), next.posted);
        EXPECT_EQ(save()->getGuided(), next.saved);
        EXPECT_EQ(guide()->getPausedGame(), next.paused) << next.saved;
        EXPECT_TRUE(guide()->getISGuiding());
    }

    guide()->nextStep();
    EXPECT_EQ(m_steps.take(), (Posted{"finish 1002"}));
    // The index saved at the end is one past the last step: three steps have indexes 0 to 2, so
    // "12_3" marks the guide as complete.
    EXPECT_EQ(save()->getGuided(), "12_3");
    EXPECT_FALSE(guide()->getISGuiding());
    EXPECT_FALSE(guide()->getPausedGame()) << "the end of a guide keeps the last step's answer";
    EXPECT_TRUE(engine::ScrollSwitch::isEnabled());
    EXPECT_EQ(guide()->getGuideDataIndex(), 1);
    EXPECT_EQ(guide()->getCurrentIndex(), 0);
    guide()->nextStep();
    EXPECT_TRUE(m_steps.take().empty()) << "no guide, nothing to end";

    EXPECT_FALSE(guide()->judgeGuide(GuideManager::kSceneCity)) << "the city is not on screen";
    m_status = kGameSceneStatusCity;
    EXPECT_TRUE(guide()->judgeGuide(GuideManager::kSceneCity));
    EXPECT_EQ(m_steps.take(), (Posted{"start 2001"}));
    EXPECT_EQ(save()->getGuided(), "20_0");
    EXPECT_TRUE(guide()->getPausedGame());
}

TEST_F(GuideFlowTest, TheHooksAnswerWhatTheManagerSays)
{
    // The hooks are connected before the first question, so the idle answers below already come
    // from the manager: not guiding, but paused.
    HookConnections::connectCity();
    EXPECT_FALSE(CityHooks::shared().isGuiding());
    EXPECT_TRUE(CityHooks::shared().pausedGame());
    setMission("4001");
    EXPECT_TRUE(CityHooks::shared().judgeGuide(GuideManager::kSceneGuideFirst));
    EXPECT_TRUE(CityHooks::shared().isGuiding());
    EXPECT_FALSE(CityHooks::shared().pausedGame());
}

class GuideChainTest : public TutorialTest {
protected:
    GuideChainTest()
        : TutorialTest({{12, 10, 4001, "1001"}, {13, 13, 0, "1301"}, {14, 12, 0, "1401"}},
                       {{1001}, {1301}, {1401}})
    {
    }
};

TEST_F(GuideChainTest, ATypeThirteenGuideStartsAtTheEndOfTheOneBeforeIt)
{
    m_status = kGameSceneStatusCity;
    setMission("4001");
    ASSERT_TRUE(guide()->judgeGuide(GuideManager::kSceneBattle));
    // The end of guide 12 and the start of guide 13 happen inside this single call, with no
    // judgeGuide() between them.
    guide()->nextStep();
    EXPECT_EQ(m_steps.take(), (Posted{"start 1001", "finish 1001", "start 1301"}));
    EXPECT_EQ(save()->getGuided(), "13_0");
    EXPECT_TRUE(guide()->getISGuiding());
    EXPECT_EQ(guide()->getGuideDataIndex(), 1);
    guide()->nextStep();
    EXPECT_EQ(m_steps.take(), (Posted{"finish 1301"})) << "a type-12 guide waits for its scene";
    EXPECT_FALSE(guide()->getISGuiding());
}

class SkipRuleTest : public TutorialTest {
protected:
    SkipRuleTest()
        : TutorialTest({{70, 10, 4001, "706;707;708"}, {30, 10, 4002, "304"}}, {{706}, {707}, {708}, {304}})
    {
    }
};

// The drop happens while moving on from 706, so that step still posts its finish. The guide index
// stays 0 and the step index stays 1, which lets the same guide trigger again and meet step 707
// directly.
TEST_F(SkipRuleTest, AStepIntroducingAnOwnedHeroDropsTheGuideAndPointsTheNextStartAtGuide220)
{
    setMission("4001");
    ASSERT_TRUE(guide()->judgeGuide(GuideManager::kSceneBattle));
    guide()->nextStep();
    EXPECT_EQ(m_steps.take(), (Posted{"start 706", "finish 706"})) << "hero 1002 is owned: no start of 707";
    EXPECT_EQ(save()->getGuided(), "220_0");
    EXPECT_FALSE(guide()->getISGuiding());
    EXPECT_TRUE(guide()->getPausedGame());
    EXPECT_TRUE(engine::ScrollSwitch::isEnabled());
    EXPECT_EQ(guide()->getGuideData(), nullptr);
    EXPECT_EQ(guide()->getGuideDataIndex(), 0);
    EXPECT_EQ(guide()->getCurrentIndex(), 1);

    save()->saveGuideToDataBase("0_0");
    // A true answer here does not mean that a step is running, as the empty list of posts below
    // shows.
    EXPECT_TRUE(guide()->judgeGuide(GuideManager::kSceneBattle)) << "the same guide triggers again";
    EXPECT_TRUE(m_steps.take().empty());
    EXPECT_EQ(save()->getGuided(), "220_0") << "and is dropped again at the same step";

    setMission("4002");
    ASSERT_TRUE(guide()->judgeGuide(GuideManager::kSceneBattle));
    EXPECT_EQ(m_steps.take(), (Posted{"start 304"})) << "hero 1004 is not owned yet";
    // Guide 30 begins at its own step 0; the step index 1 left by the dropped guide does not carry
    // over.
    EXPECT_EQ(save()->getGuided(), "30_0");
}

} // namespace
