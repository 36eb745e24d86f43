// The next start of the game after the tutorial saved its progress: each case is a fresh start
// in a child process over the same save.
#include "tests/game/tutorial/TutorialFixture.h"
#include "tests/support/ChildProcess.h"

using tutorialtest::TutorialTest;

namespace {

using Posted = std::vector<std::string>;

// Guide 12 is the mission guide of mission 4001; guide 30 waits for mission 4002; guide 20 runs
// in the city. Each step names where a restart resumes: 1003 in guide 20's second step, 3001 in
// guide 30 itself, and the end of guide 20 cannot be resumed.
class GuideRecoveryTest : public TutorialTest {
protected:
    GuideRecoveryTest()
        : TutorialTest({{12, 10, 4001, "1001;1002;1003"}, {30, 10, 4002, "3001;3002"}, {20, 12, 0, "2001;2002;2003"}},
                       {{1001, 2, 4, 0, 12, 1001},
                        {1002, 2, 4, 0, 12, 1002},
                        {1003, 2, 4, 0, 20, 2002},
                        {3001, 2, 4, 0, 30, 3002},
                        {3002, 2, 4, 0, 30, 3002},
                        {2001, 2, 4, 0, 20, 2001},
                        {2002, 2, 4, 0, 20, 2002},
                        {2003, 2, 4, 0, 0, 0}})
    {
    }

    // A start of the game whose save holds the progress text: the manager reads it at its
    // creation.
    static void startWith(const std::string& saved)
    {
        save()->saveGuideToDataBase(saved);
        guide();
    }
};

TEST_F(GuideRecoveryTest, APlayerWhoLeftInTheMiddleOfAGuideResumesAtTheStepBeforeTheSavedOne)
{
    ASSERT_EQ(0, qvtest::runInChild([&] {
        setMission("4001");
        ASSERT_TRUE(guide()->judgeGuide(GuideManager::kSceneGuideFirst));
        guide()->nextStep();
        guide()->nextStep();
        EXPECT_EQ(save()->getGuided(), "12_2");
    }));
    // The next start: step index 2 had started, so step 1 (1002) names where to go on.
    setMission("101");
    EXPECT_EQ(guide()->getGuideDataIndex(), 0) << "the root scene starts the first guided battle again";
    EXPECT_TRUE(guide()->judgeGuide(GuideManager::kSceneCity)) << "resumed without asking the trigger";
    EXPECT_EQ(m_steps.take(), (Posted{"start 1002"}));
    EXPECT_EQ(save()->getGuided(), "12_1");
}

TEST_F(GuideRecoveryTest, SavedProgressTexts)
{
    struct Case {
        const char* saved;
        int guideIndex;      // after the start
        int scene;           // the first scene asked
        const char* mission; // the current mission then
        bool judged;
        Posted posted;
    };
    const Case cases[] = {
        {"12_0", 0, 1, "101", true, {"start 1001"}},  // step index 0 itself, not -1
        {"12_99", 2, 1, "101", true, {"start 2002"}}, // past the end: the last step's codes
        {"12_3", 2, 1, "101", true, {"start 2002"}},  // the end of guide 12
        {"30_1", 1, 0, "101", false, {}},             // a mission guide after the first waits...
        {"30_1", 1, 0, "4002", true, {"start 3002"}}, // ...for its mission, at the saved step
        {"20_3", -1, 1, "101", true, {}},             // the end: nothing to resume, tutorial off
        {"99_0", -1, 1, "101", true, {}},             // an unknown guide: off
        {"12", 0, 1, "101", false, {}},               // not guide_step: a new player
        {"12_1_3", 0, 1, "101", false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, qvtest::runInChild([&] {
            startWith(c.saved);
            EXPECT_EQ(guide()->getGuideDataIndex(), c.guideIndex);
            setMission(c.mission);
            EXPECT_EQ(guide()->judgeGuide(c.scene), c.judged);
            EXPECT_EQ(m_steps.take(), c.posted);
            if (c.guideIndex == -1) {
                EXPECT_FALSE(guide()->getISGuiding());
                EXPECT_EQ(save()->getGuided(), c.saved) << "the progress stays for the next start";
            }
        })) << c.saved << " with mission " << c.mission;
    }
}

TEST_F(GuideRecoveryTest, ARestoredSaveOfThisVersionPlaysNoTutorial)
{
    engine::UserDefault::getInstance()->setIntegerForKey("is_restore", 1);
    setMission("4001");
    EXPECT_TRUE(guide()->judgeGuide(GuideManager::kSceneBattle)) << "off counts as handled";
    EXPECT_FALSE(guide()->getISGuiding());
    EXPECT_TRUE(m_steps.take().empty());
}

} // namespace
