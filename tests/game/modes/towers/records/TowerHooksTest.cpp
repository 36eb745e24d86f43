/*
 * Plays the end of a won endless mission through ModesHooks and checks that the results reach the
 * tower stores. A floor is opened directly in its user data first; after that, mission status,
 * score, heroes and chests go through the hooks, and the effects are read back through hooks,
 * stores and UserDefault. The steps share state, so their order matters.
 */
#include "tests/game/modes/towers/records/ModesFixture.h"

#include "engine/storage/UserDefault.h"
#include "game/data/ModesHooks.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessHeroLocalData.h"
#include "game/modes/towers/records/NewEndlessData.h"

namespace {

using modestest::ModesFixture;

class TowerHooksTest : public ModesFixture {};

// What the battle's settlement does after a won endless mission, through the hooks only.
TEST_F(TowerHooksTest, ASettlementThroughTheHooksReachesTheStores)
{
    const ModesHooks& modes = ModesHooks::shared();
    EndlessFloorUserData* floors = getEndlessFloorUserData(kEndlessMode);
    // Mission results can be set for missions of the opened floor. That is why 5003 is accepted
    // further down and 6001, which was not opened, is refused.
    ASSERT_TRUE(floors->openFloor(getEndlessFloorData(kEndlessMode)->getFloor(0), {{"5001", 0}, {"5003", 2}}));
    EXPECT_EQ(modes.towerMainUiId(5), 404);
    EXPECT_EQ(modes.towerMainUiId(7), 0);
    EXPECT_EQ(modes.towerGroupTable(6), "seasonTower_group");
    EXPECT_EQ(modes.towerFloor(5), 0);
    EXPECT_EQ(modes.towerMissionType(5, "5003"), kEndlessMissionBoss);
    ASSERT_TRUE(modes.setTowerMissionStatus(5, "5003", kEndlessMissionWon));
    EXPECT_FALSE(modes.setTowerMissionStatus(5, "6001", kEndlessMissionWon));
    // Winning 5003 is enough, since it was opened with type 2, a boss; 5001 is still open.
    EXPECT_TRUE(floors->getData().isBossPassed(kEndlessMode));
    ASSERT_TRUE(modes.updateTowerScore(5, 777));
    EXPECT_EQ(modes.towerScore(5), 777);
    EXPECT_FALSE(modes.uploadTowerScore(5, 777, modes.towerFloor(5) + 1, -1)) << "no network in this test";
    // The failed upload leaves its packed value behind: floor 0 was passed as 1, giving 1 *
    // 4194304 + 777.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("gameFightScore_new", -1), 4194304 + 777);

    ASSERT_TRUE(modes.saveTowerHero(5, "1002", true, 64));
    ASSERT_TRUE(modes.saveTowerHero(5, "1003", false, 30));
    EXPECT_EQ(modes.towerHeroHp(5, "1002"), 64);
    EXPECT_FALSE(modes.towerHeroAlive(5, "1003"));
    EXPECT_EQ(modes.towerHeroHp(5, "1003"), 0) << "a fallen hero is saved at 0";
    // One survivor is enough: 1002 still has 64.
    EXPECT_FALSE(modes.towerAllHeroDead(5));
    EXPECT_TRUE(modes.isTowerHeroLastBattle(5, {"1003"}, "1003", kEndlessHeroDead));

    const std::vector<EndlessChestLocalData> chests = modes.towerFloorChests(5, modes.towerFloor(5) + 1, 2);
    // Stops the test before front() is called on an empty list, which would be undefined.
    ASSERT_FALSE(chests.empty());
    for (const EndlessChestLocalData& chest : chests) {
        ASSERT_TRUE(modes.addTowerChest(5, chest, true));
    }
    EXPECT_EQ(modes.towerChestImageId(5, chests.front().type), 8000 + chests.front().type);
    EXPECT_TRUE(modes.towerDropChest(5));
    EXPECT_TRUE(modes.seasonChestRoom());
    modes.finishTowerPlays(5);
    // The unusual default tells a saved 0 from a key that was never written.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("gameTowerNum", -1000), 0);
    EXPECT_EQ(modes.inspireValue(3), 135);
    EXPECT_EQ(modes.inspireValue(9), -1);
    EXPECT_TRUE(modes.isSeasonChest(8011));
    EXPECT_EQ(modes.seasonKeyCost(), 10);
}

} // namespace
