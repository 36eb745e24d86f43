// From the hero selection's confirm over the root scene into the battle it starts: the scene-flow
// status, the mission loaded and the selection the battle reads.
#include "engine/core/TouchDispatcher.h"
#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "game/app/HookConnections.h"
#include "game/battle/VZMission.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/heroes/selection/MissionSelectRoleUI.h"
#include "game/heroes/missions/MissionUIUI2.h"
#include "game/heroes/missions/Mission_Battle.h"
#include "game/ui/tabs/TabMultiplex.h"
#include "game/ui/views/VZPageLayer.h"
#include "tests/game/startup/StartupFixture.h"

#include <gtest/gtest.h>

namespace {

// Starts each test from a root scene whose first loading has finished, with the app and hero hooks
// connected. The tests reach selection screen 11 by two routes: openStory fills the data hub by
// hand, while missionButton finds the button whose click does so from the mission screen. Both
// then go through confirm.
class SelectionToBattle : public startuptest::StartupTest {
protected:
    void SetUp() override
    {
        root();
        stepToLoading();
        ASSERT_TRUE(stepUntilLoaded());
        HookConnections::connectApp();
        HookConnections::connectHeroes();
    }

    void openStory(const std::string& missionId)
    {
        // The hub must hold the mission type, the mission and the line-up before screen 11 is
        // shown. Type 1 goes to the hub and to the line-up alike, so both describe the same kind
        // of mission.
        DataManager* hub = DataManager::shareDataManager();
        hub->setCurrentMissionType(1);
        hub->setCurrentMission(missionId, 1);
        VZMissionData* mission = VZMissionData::create();
        mission->initWith(missionId);
        hub->setCurrentMissionData(mission);
        MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
        lineUp->initWithMissionType(1);
        hub->setMissionSelectHeroData(lineUp);
        ui()->showUIById(11, nullptr);
        m_engine.step(10);
    }

    void confirm()
    {
        // A failed assertion here only leaves this helper, so the caller's next check is the one
        // that shows that no battle was started.
        auto* selection = dynamic_cast<MissionSelectRoleUI*>(ui()->getUIObject(11));
        ASSERT_NE(selection, nullptr);
        engine::ControlButton* sure = selection->getScreen()->getBtnSure();
        // The dispatcher gets a world position, so the middle of the button is converted first:
        // for a 100 by 40 button the local point is (50, 20).
        const engine::Point at = sure->convertToWorldSpace(
            engine::Point(sure->getContentSize().width / 2, sure->getContentSize().height / 2));
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        // Both events carry touch id 1 and the same point, which makes them one tap without
        // movement.
        touches->touchBegan(1, at);
        touches->touchEnded(1, at);
    }

    // The button of a mission on the first chapter page of the mission screen's story tab.
    engine::ControlButton* missionButton(Mission_Battle* story, const std::string& missionId)
    {
        m_page = story->nodeOfPageAtIndex(story->getPageLayer(), 0);
        // The button returned is a node of this page, so the page is retained until TearDown.
        // There is one m_page to release, so a test may call this once.
        m_page->retain();
        std::vector<engine::Node*> open{m_page};
        while (!open.empty()) {
            engine::Node* node = open.back();
            open.pop_back();
            auto* button = dynamic_cast<engine::ControlButton*>(node);
            // The mission id is the button's user object; nodes that are no button, or carry no
            // string, are passed over and only their children searched.
            auto* id = button ? dynamic_cast<engine::String*>(button->getUserObject()) : nullptr;
            if (id && id->getString() == missionId) {
                return button;
            }
            open.insert(open.end(), node->getChildren().begin(), node->getChildren().end());
        }
        return nullptr;
    }

    void TearDown() override
    {
        // Null in a test that never called missionButton.
        if (m_page) {
            m_page->release();
        }
        StartupTest::TearDown();
    }

    engine::Node* m_page = nullptr;
};

TEST_F(SelectionToBattle, TheConfirmLoadsTheMissionWithTheSavedLineUp)
{
    openStory("102");
    auto* selection = dynamic_cast<MissionSelectRoleUI*>(ui()->getUIObject(11));
    ASSERT_NE(selection, nullptr);
    confirm();
    // Checked before any step: the tap itself changes the status.
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusMission);
    stepToLoading();
    EXPECT_FALSE(ui()->hasUIObject(11));
    EXPECT_EQ(root()->getLoadingStatus(), kLoadingStatusEnterMission);
    ASSERT_TRUE(stepUntilLoaded());
    ASSERT_NE(root()->getMission(), nullptr);
    EXPECT_EQ(root()->getMission()->getMissionID(), "102");
    // The test picks no heroes, so these two come from the line-up that initWithMissionType gave.
    EXPECT_EQ(DataManager::shareDataManager()->getSelectRoles(), (std::vector<std::string>{"1002", "1003"}));
}

TEST_F(SelectionToBattle, AMissionOfTheMissionScreenStartsWithTheHeroesPicked)
{
    auto* screen = dynamic_cast<MissionUIUI2*>(ui()->showUIById(300, nullptr));
    ASSERT_NE(screen, nullptr);
    m_engine.step(2);
    auto* story = dynamic_cast<Mission_Battle*>(screen->getScreen()->getTabAttach()->getLayer(0));
    ASSERT_NE(story, nullptr);
    engine::ControlButton* mission = missionButton(story, "101");
    ASSERT_NE(mission, nullptr);
    // The hub was not filled by this test, so the mission and line-up that screen 11 opens with
    // come from this click.
    story->onClickBattle(mission, 0);
    m_engine.step(10);
    ASSERT_TRUE(ui()->hasUIObject(11));
    // Stands for unpicking a hero. The battle must then get 1002 alone, which shows that confirm
    // hands over the current picks and not the line-up as it was first loaded.
    DataManager::shareDataManager()->getMissionSelectHeroData()->getDicHeros()->removeObjectForKey("1003");
    confirm();
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusMission);
    stepToLoading();
    ASSERT_TRUE(stepUntilLoaded());
    ASSERT_NE(root()->getMission(), nullptr);
    EXPECT_EQ(root()->getMission()->getMissionID(), "101");
    EXPECT_EQ(DataManager::shareDataManager()->getSelectRoles(), (std::vector<std::string>{"1002"}));
}

} // namespace
