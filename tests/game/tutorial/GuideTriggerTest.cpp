// Which guide a scene starts: every trigger type against the new player's save (heroes at
// level 1, story progress 4001), the current mission and the root scene's status.
#include "game/ui/screens/UIManager.h"
#include "tests/game/tutorial/TutorialFixture.h"

using tutorialtest::TutorialTest;

namespace {

// Guides stand in the table in id order, so guide n is at index n - 1: index 7 is guide 8, trigger
// type 10 with value 4001. They share one plain step, since only the start of a guide is tested.
class GuideTriggerTest : public TutorialTest {
protected:
    GuideTriggerTest()
        : TutorialTest({{1, 0, 1, "1"},      {2, 0, 2, "1"},    {3, 1, 4001, "1"}, {4, 1, 4002, "1"},
                        {5, 2, 0, "1"},      {6, 2, 7, "1"},    {7, 5, 0, "1"},    {8, 10, 4001, "1"},
                        {9, 10, 4002, "1"},  {10, 12, 0, "1"},  {11, 13, 0, "1"},  {12, 11, 4001, "1"},
                        {13, 0, 1, "1"}},
                       {{1}})
    {
    }

    // Whether the scan that starts at the guide finds that very guide.
    bool holds(int index, int scene)
    {
        guide()->setGuideDataIndex(index);
        // The scan moves the index on to a later guide when this one's trigger fails, so a true
        // result alone proves nothing: from index 1 it can succeed at index 2, whose story
        // progress is reached. The index is read after the scan because && evaluates its left side
        // first.
        return guide()->isNewGuide(scene) && guide()->getGuideDataIndex() == index;
    }
};

TEST_F(GuideTriggerTest, EachTriggerTypeComparesItsInput)
{
    setMission("4001");
    struct Case {
        int index;
        const char* what;
        int scene;
        EnumGameSceneStatus status;
        bool holds;
    };
    const Case cases[] = {
        {0, "first hero at level 1", 0, kGameSceneStatusNone, true},
        {1, "first hero below level 2", 0, kGameSceneStatusNone, false},
        {2, "story progress reached 4001", 0, kGameSceneStatusNone, true},
        {3, "story progress below 4002", 0, kGameSceneStatusNone, false},
        {4, "accepted task 0 (never set)", 0, kGameSceneStatusNone, true},
        {5, "accepted task 7", 0, kGameSceneStatusNone, false},
        {6, "plot 0 (never set)", 0, kGameSceneStatusNone, true},
        {7, "current mission 4001", 0, kGameSceneStatusNone, true},
        {8, "current mission is not 4002", 0, kGameSceneStatusNone, false},
        {9, "main city on screen", 1, kGameSceneStatusCity, true},
        {9, "main city not on screen", 1, kGameSceneStatusMission, false},
        {10, "type 13 never by scanning", 1, kGameSceneStatusNone, false},
        {11, "victory screen of mission 4001", 3, kGameSceneStatusNone, true},
        {11, "not the victory screen", 0, kGameSceneStatusNone, false},
    };
    for (const Case& c : cases) {
        // The root scene's status hook reads m_status, so it is set before the scan runs; the
        // mission stays 4001 for all cases.
        m_status = c.status;
        EXPECT_EQ(holds(c.index, c.scene), c.holds) << c.what;
    }
}

TEST_F(GuideTriggerTest, AVictoryGuideBlocksTheGuidesBehindItAndClosesTheBattleHud)
{
    // Index 11 is guide 12, trigger type 11 for mission 4001.
    guide()->setGuideDataIndex(11);
    setMission("4002");
    EXPECT_FALSE(guide()->isNewGuide(GuideManager::kSceneVictory)) << "another mission's victory";
    EXPECT_EQ(guide()->getGuideDataIndex(), 11) << "guide 13 behind it, whose trigger holds, is not reached";

    setMission("4001");
    UIManager::shareManager()->showUIById(0, nullptr);
    ASSERT_TRUE(UIManager::shareManager()->hasUIObject(0));
    EXPECT_TRUE(guide()->judgeGuide(GuideManager::kSceneVictory));
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(0));
    // The saved text names the guide by its id 12, not its index 11, followed by step index 0.
    EXPECT_EQ(save()->getGuided(), "12_0");
}

} // namespace
