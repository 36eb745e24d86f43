// From the hero selection's confirm over the root scene into the battle it starts: the scene-flow
// status, the mission loaded and the selection the battle reads.
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "game/app/HookConnections.h"
#include "game/battle/VZMission.h"
#include "game/data/DataManager.h"
#include "game/data/MissionSelectHeroData.h"
#include "game/data/VZMissionData.h"
#include "game/heroes/MissionSelectRoleUI.h"
#include "tests/game/startup/StartupFixture.h"

#include <gtest/gtest.h>

namespace {

// Starts from the loaded root scene, so that the tap on the confirm button passes through the real
// scene flow.
class SelectionToBattle : public startuptest::StartupTest {
protected:
    void SetUp() override
    {
        root();
        stepToLoading();
        ASSERT_TRUE(stepUntilLoaded());
        // The app and hero hooks are connected only once loading has ended; the selection screen
        // and its confirm work through them.
        HookConnections::connectApp();
        HookConnections::connectHeroes();
    }

    void openStory(const std::string& missionId)
    {
        // The mission type, the mission, its data and the line-up must all be on the hub before UI
        // 11 opens, because the selection works from them.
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
};

TEST_F(SelectionToBattle, TheConfirmLoadsTheMissionWithTheSavedLineUp)
{
    openStory("102");
    auto* selection = dynamic_cast<MissionSelectRoleUI*>(ui()->getUIObject(11));
    ASSERT_NE(selection, nullptr);
    engine::ControlButton* sure = selection->getScreen()->getBtnSure();
    // The middle of the button in its own coordinates, turned into world coordinates for the
    // touch.
    const engine::Point at = sure->convertToWorldSpace(
        engine::Point(sure->getContentSize().width / 2, sure->getContentSize().height / 2));
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(1, at);
    touches->touchEnded(1, at);
    // The status changes within the tap itself, before any frame is stepped; the loading that
    // follows closes the selection and enters the mission.
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusMission);
    stepToLoading();
    EXPECT_FALSE(ui()->hasUIObject(11));
    EXPECT_EQ(root()->getLoadingStatus(), kLoadingStatusEnterMission);
    ASSERT_TRUE(stepUntilLoaded());
    ASSERT_NE(root()->getMission(), nullptr);
    EXPECT_EQ(root()->getMission()->getMissionID(), "102");
    // The test picks no hero, so these two come from the saved line-up.
    EXPECT_EQ(DataManager::shareDataManager()->getSelectRoles(), (std::vector<std::string>{"1002", "1003"}));
}

} // namespace
