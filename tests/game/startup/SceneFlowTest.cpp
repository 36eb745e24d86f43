/*
 * Follows the root scene from a status change through the loading screen to the city, a battle or
 * another screen, and checks what it runs besides: slow motion, shake, the tutorial and the ad
 * check. A new status takes effect on later frames, one tearing down and the next opening the
 * loading screen, so the flows step the engine with stepToLoading() and then stepUntilLoaded().
 * Mission, progress and trial flag travel through the shared DataManager, with the mission set
 * before the status.
 */
#include "engine/assets/TextureCache.h"
#include "game/app/HookConnections.h"
#include "game/app/LoadingLayer.h"
#include "game/app/LoadingLayerUI.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMapScene.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/city/GuideLayer.h"
#include "game/city/GuideManager.h"
#include "game/city/GuideSwallowsTouchLayer.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/AppHooks.h"
#include "tests/game/startup/StartupFixture.h"
#include "tests/support/GuideStepLog.h"

using startuptest::StartupTest;
using startuptest::TickCount;

TEST(LoadingStatusTable, EachStatusOpensItsLoadingStatus)
{
    // Plain numbers instead of the enum names, so renumbering a loading status fails here.
    const std::pair<EnumGameSceneStatus, int> table[] = {{kGameSceneStatusCity, 2}, {kGameSceneStatusMission, 1},
        {kGameSceneStatusChooseBattle, 7}, {kGameSceneStatusBluetooth, 4}, {kGameSceneStatusNone, 0},
        {kGameSceneStatusGuideFirst, 6}, {kGameSceneStatusTowerMission, 8}, {kGameSceneStatusTowerNext, 9},
        {kGameSceneStatusSeasonMission, 10}, {kGameSceneStatusSeasonNext, 11}};
    for (const auto& row : table) {
        EXPECT_EQ(VZGameScene::loadingStatusFor(row.first), row.second) << "status " << row.first;
    }
}

TEST_F(StartupTest, AReturningPlayerStartsInTheCityThroughTheLoadingScreen)
{
    HookConnections::connectApp();
    // Has to come before the first root(): the opening status depends on the player, the city here
    // and the guided battle for a fresh install.
    returningPlayer();
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusCity);
    stepToLoading();
    EXPECT_EQ(root()->getLoadingStatus(), kLoadingStatusEnterCity);
    ASSERT_TRUE(stepUntilLoaded());
    EXPECT_TRUE(ui()->hasUIObject(1));
    EXPECT_TRUE(ui()->hasUIObject(3));
    EXPECT_NE(root()->getChildByTag(5), nullptr);
    // The city asked the tutorial: the returning player's welcome guide (21) started.
    EXPECT_EQ(DataManager::shareDataManager()->getUserData()->getGuided().rfind("21_", 0), 0u);
}

TEST_F(StartupTest, AFreshInstallStartsTheFirstGuidedBattle)
{
    HookConnections::connectApp();
    // Created before the root scene so that the first step, start 1001, is logged too.
    qvtest::GuideStepLog steps;
    GuideManager* guide = GuideManager::shareManager();
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusGuideFirst);
    stepToLoading();
    EXPECT_EQ(root()->getLoadingStatus(), kLoadingStatusGuideFirst);
    ASSERT_TRUE(stepUntilLoaded());
    ASSERT_NE(root()->getMission(), nullptr);
    EXPECT_EQ(root()->getMission()->getMissionID(), "101");
    EXPECT_EQ(DataManager::shareDataManager()->getSelectRoles(), (std::vector<std::string>{"1002", "1003"}));
    EXPECT_TRUE(guide->getISGuiding());
    EXPECT_FALSE(guide->getPausedGame());
    EXPECT_EQ(steps.take().front(), "start 1001");

    // The dialogue screen is still a placeholder, so the opening lines end at once; the pause
    // that follows lasts its second, then the direction buttons are highlighted on the root.
    ASSERT_TRUE(m_engine.stepUntil([&] { return guide->getISDelayNext(); }, 5));
    // One second is 30 frames; 40 leaves a little room.
    ASSERT_TRUE(m_engine.stepUntil([&] { return guide->getCurrentIndex() == 2; }, 40));
    EXPECT_EQ(steps.take(), (std::vector<std::string>{"finish 1002", "start 1003"}));
    EXPECT_EQ(guide->getCurrentStep()->getCode(), 1003);
    ASSERT_NE(guide->getGuideLayer(), nullptr);
    EXPECT_EQ(guide->getGuideLayer()->getParent(), root());
    EXPECT_EQ(guide->getTouchLayer()->getStep(), guide->getCurrentStep());
    EXPECT_EQ(DataManager::shareDataManager()->getUserData()->getGuided(), "1_2");
}

TEST_F(StartupTest, TwoChangesInOneFrameBuildOnlyTheLast)
{
    // No frame runs between the two calls, so the mission is overwritten before anything is built
    // for it.
    root()->setGameStatus(kGameSceneStatusMission);
    root()->setGameStatus(kGameSceneStatusCity);
    stepToLoading();
    EXPECT_EQ(root()->getLoadingStatus(), kLoadingStatusEnterCity);
    EXPECT_EQ(root()->getMission(), nullptr);
    EXPECT_EQ(VZMission::currentMission(), nullptr);
}

TEST_F(StartupTest, TeardownInTheTickThatSeesTheChangeAndRebuildOnTheNext)
{
    root();
    stepToLoading();
    ASSERT_TRUE(stepUntilLoaded());
    ui()->showUIById(kCountingUi, nullptr);
    root()->setGameStatus(kGameSceneStatusChooseBattle);
    // After this frame the old screens and the node with tag 5 are gone and the loading screen is
    // not yet open; it comes with the next frame.
    m_engine.step();
    EXPECT_FALSE(ui()->hasUIObject(kCountingUi));
    EXPECT_FALSE(ui()->hasUIObject(1));
    EXPECT_FALSE(ui()->hasUIObject(2));
    EXPECT_EQ(root()->getChildByTag(5), nullptr);
    m_engine.step();
    EXPECT_TRUE(ui()->hasUIObject(2));
    EXPECT_EQ(root()->getLoadingStatus(), kLoadingStatusChooseBattle);
    ASSERT_TRUE(stepUntilLoaded());
    EXPECT_TRUE(ui()->hasUIObject(300));
}

TEST_F(StartupTest, NextFloorKeepsTheBattleLayerAndTheCaches)
{
    DataManager::shareDataManager()->setCurrentMission("5001", -1);
    root()->setGameStatus(kGameSceneStatusTowerMission);
    stepToLoading();
    ASSERT_TRUE(stepUntilLoaded());
    VZMission* floor = root()->getMission();
    ASSERT_NE(floor, nullptr);
    EXPECT_TRUE(floor->isStarted());
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // A witness for the cache: it must survive the change to the next floor and be gone after a
    // fresh tower start.
    ASSERT_NE(textures->addImage("Icon-57.png"), nullptr);
    VZMissionManager* firstFloor = floor->getMissionManager();
    // Kept alive so its address cannot be reused; otherwise a new manager could sit at the same
    // address and the comparison below would wrongly fail.
    firstFloor->retain();

    DataManager::shareDataManager()->setCurrentMission("5002", -1);
    root()->setGameStatus(kGameSceneStatusTowerNext);
    stepToLoading();
    EXPECT_EQ(root()->getMission(), floor);
    EXPECT_NE(textures->textureForKey(engine::FileUtils::getInstance()->fullPathForFilename("Icon-57.png")), nullptr);
    ASSERT_TRUE(stepUntilLoaded());
    EXPECT_NE(floor->getMissionManager(), firstFloor) << "the next floor gets a battle state of its own";
    EXPECT_EQ(floor->getMissionID(), "5002");
    EXPECT_TRUE(floor->isStarted());
    firstFloor->release();

    // Unlike the step to the next floor, starting a tower mission drops the battle layer and
    // empties the texture cache.
    root()->setGameStatus(kGameSceneStatusTowerMission);
    m_engine.step();
    EXPECT_EQ(root()->getMission(), nullptr);
    EXPECT_EQ(textures->getTextureCount(), 0u);
}

TEST_F(StartupTest, HeroTrialLoadsTheTrialMission)
{
    DataManager::shareDataManager()->setCurrentMission("1001", -1);
    DataManager::shareDataManager()->setISTestHero(true);
    root()->setGameStatus(kGameSceneStatusMission);
    stepToLoading();
    ASSERT_TRUE(stepUntilLoaded());
    ASSERT_NE(root()->getMission(), nullptr);
    EXPECT_EQ(root()->getMission()->getMissionID(), "4001");
}

TEST_F(StartupTest, ALoadedBattleAsksTheTutorial)
{
    // Mission 101 triggers the first guide of a fresh install.
    DataManager::shareDataManager()->setCurrentMission("101", -1);
    root()->setGameStatus(kGameSceneStatusMission);
    stepToLoading();
    // The tutorial is asked when loading ends, not when the loading screen opens.
    EXPECT_FALSE(GuideManager::shareManager()->getISGuiding());
    ASSERT_TRUE(stepUntilLoaded());
    EXPECT_TRUE(GuideManager::shareManager()->getISGuiding());
    EXPECT_EQ(DataManager::shareDataManager()->getUserData()->getGuided(), "1_0");
}

TEST_F(StartupTest, SlowMotionStepsBattleAndScreensOnlyWhenAStepIsDue)
{
    root();
    stepToLoading();
    ASSERT_TRUE(stepUntilLoaded());
    ui()->showUIById(kCountingUi, nullptr);
    struct Case {
        float fps;
        int expectedTicks;
    };
    for (const Case& slow : {Case{10, 10}, Case{15, 15}}) {
        // Lets the slow motion of the previous case run out; 15 steps per second is weaker than 10
        // and would be ignored while that one lasts.
        m_engine.step(70);
        TickCount::shared() = 0;
        const float adBefore = root()->getAdTimer();
        root()->runWorldFpsChange(1, slow.fps, 1.0f);
        // 30 frames are one second: at 10 steps per second every third frame is due, at 15 every
        // second one. The ad timer still gains the full second, as slow motion does not hold it
        // back.
        m_engine.step(30);
        EXPECT_EQ(TickCount::shared(), slow.expectedTicks) << slow.fps << " steps per second";
        EXPECT_NEAR(root()->getAdTimer() - adBefore, 1.0f, 0.001f);
    }
    TickCount::shared() = 0;
    m_engine.step(30);
    EXPECT_EQ(TickCount::shared(), 30);
}

TEST_F(StartupTest, AWeakerSlowDownIsIgnoredAStrongerOneReplaces)
{
    root()->runWorldFpsChange(1, 10, 2.0f);
    // Fewer steps per second is the stronger effect: 20 is ignored while 10 runs, and 5 replaces
    // it.
    root()->runWorldFpsChange(1, 20, 2.0f);
    EXPECT_EQ(root()->getWorldFps(), 10);
    root()->runWorldFpsChange(1, 5, 2.0f);
    EXPECT_EQ(root()->getWorldFps(), 5);
}

TEST_F(StartupTest, AWeakerShakeNeverInterruptsAStrongerOne)
{
    DataManager::shareDataManager()->setCurrentMission("101", -1);
    root()->setGameStatus(kGameSceneStatusMission);
    stepToLoading();
    ASSERT_TRUE(stepUntilLoaded());
    VZMap* map = root()->getMission()->getMissionManager()->getMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMainScene(), nullptr);
    engine::Layer* shaken = map->getMainScene()->getLayerShake();
    // Shake row 2 starts (6, 6), (-6, -6); row 1 would start (0, 4).
    root()->runSharkAction(2, 30, 0.5f);
    EXPECT_EQ(root()->getShakeLevel(), 2);
    m_engine.step();
    EXPECT_EQ(shaken->getPosition(), engine::Point(6, 6));
    // Refused while row 2 runs, so the next offset is still row 2's (-6, -6) and not (0, 4).
    root()->runSharkAction(1, 30, 0.5f);
    m_engine.step();
    EXPECT_EQ(shaken->getPosition(), engine::Point(-6, -6));
    // Half a second is 15 frames and two have passed, so 20 more go beyond the end. The layer is
    // back at the origin, and level 0 lets the weaker row start.
    m_engine.step(20);
    EXPECT_EQ(root()->getShakeLevel(), 0);
    EXPECT_EQ(shaken->getPosition(), engine::Point(0, 0));
    EXPECT_EQ(root()->getMission()->getPosition(), engine::Point(0, 0));
    root()->runSharkAction(1, 30, 0.5f);
    EXPECT_EQ(root()->getShakeLevel(), 1);
    m_engine.step();
    EXPECT_EQ(shaken->getPosition(), engine::Point(0, 4));
}

TEST_F(StartupTest, AdCheckReadsStoryProgressWithoutChangingTheMissionType)
{
    root();
    DataManager* data = DataManager::shareDataManager();
    // A value to recognise later: the check reads story progress and must leave this type as it
    // was.
    data->setCurrentMissionType(3);
    data->getUserData()->setMission("4005", 1);
    EXPECT_FALSE(root()->checkToShowAd());
    // One frame of 481 s brings the ad timer past its waiting time without stepping thousands of
    // frames.
    engine::Director::getInstance()->mainLoop(481.0f);
    EXPECT_TRUE(root()->checkToShowAd());
    EXPECT_EQ(data->getCurrentMissionType(), 3);
    data->getUserData()->setMission("4004", 1);
    EXPECT_FALSE(root()->checkToShowAd());
    // Progress is put back to 4005, which passed before, so the reset timer alone makes the check
    // false.
    root()->resetAdTime();
    data->getUserData()->setMission("4005", 1);
    EXPECT_FALSE(root()->checkToShowAd());
}

TEST_F(StartupTest, TheFacadeAsksTheRootSceneWhetherThePartnerInterstitialMayShow)
{
    HookConnections::connectApp();
    root();
    DataManager::shareDataManager()->getUserData()->setMission("4005", 1);
    EXPECT_FALSE(AppHooks::shared().checkToShowAd());
    engine::Director::getInstance()->mainLoop(481.0f);
    EXPECT_TRUE(AppHooks::shared().checkToShowAd());
}
