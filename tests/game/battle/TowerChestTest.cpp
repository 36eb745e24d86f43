/*
 * Checks that a won tower floor lays out its chests and that they reach the chest bag once. The
 * first test covers the arithmetic of the positions alone. The others open a floor, win its
 * mission through winFloor and compare the battle's chest list, the pickups on the map and the
 * bag's count. The bag is read before the win, because the later checks are differences, and the
 * pickups are read while the battle still stands.
 */
#include "game/battle/VZDropSprite.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMapScene.h"
#include "game/data/tables/ItemData.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "tests/game/battle/MissionRun.h"

#include <cmath>

namespace {

using battletest::MissionRun;

TEST(ChestBoxes, StandSixtyFourApartCentredOnTheHero)
{
    struct Row {
        int total;
        int index;
        int expected;
    };
    // A row of boxes is 74 + 64 * (total - 1) wide and centred on 500: four boxes take 266, start
    // at 500 - 133 = 367, and the last stands at 367 + 192 = 559. Index -2 of three boxes gives
    // 399, the place of the first box.
    for (const Row& row : {Row{1, 0, 463}, Row{2, 0, 431}, Row{2, 1, 495}, Row{4, 0, 367}, Row{4, 3, 559},
             Row{3, -2, 399}}) {
        EXPECT_EQ(VZMissionManager::getChectBoxPos(row.total, row.index, 500, 10, 74), row.expected)
            << row.total << " boxes, box " << row.index;
    }
}

class TowerChests : public MissionRun {
protected:
    // A won floor mission of the kind on the floor (counted from 0) of the mode's run.
    void winFloor(int mode, int floor, int kind, const std::string& missionId)
    {
        // The floor has to be opened before its mission is entered; it gets this one mission with
        // the wanted kind.
        ASSERT_TRUE(getEndlessFloorUserData(mode)->openFloor(getEndlessFloorData(mode)->getFloor(floor),
            {{missionId, kind}}));
        ASSERT_TRUE(enter(mode, missionId, {"1002", "1003"}));
        // Noted before the win, since the chests are laid out around the place where the hero
        // stood.
        m_heroX = battle()->getHero()->getPositionX();
        battle()->missionWin();
    }

    // The chest pickups on the map, in the order they were laid out.
    static std::vector<VZDropSprite*> chestBoxes()
    {
        std::vector<VZDropSprite*> boxes;
        for (engine::Node* child : battle()->getMap()->getMainScene()->getLayerFlood()->getChildren()) {
            VZDropSprite* drop = dynamic_cast<VZDropSprite*>(child);
            // The layer holds other nodes and other drops too. Integer division keeps the item ids
            // 8000 to 8999, so 8003 / 1000 = 8 passes.
            if (drop && drop->getItemData() && drop->getItemData()->getID() / 1000 == 8) {
                boxes.push_back(drop);
            }
        }
        return boxes;
    }

    float m_heroX = 0;
};

// The fourth endless floor's big boss drops one chest of type 3, one of type 2 and two of type 1.
TEST_F(TowerChests, ABossFloorLaysItsChestsOutAroundTheHeroAndTheSettlementKeepsThem)
{
    const int before = getEndlessChestUserData(5)->getAllChestCount();
    winFloor(5, 3, kEndlessMissionBigBoss, "5012");
    const std::vector<EndlessChestLocalData> chests = battle()->getListChest();
    // Three entries make four boxes, because the last entry counts two chests of type 1.
    ASSERT_EQ(chests.size(), 3u);
    EXPECT_EQ(chests[0].type, 3);
    EXPECT_EQ(chests[2].count, 2);
    const std::vector<VZDropSprite*> boxes = chestBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    const int centre = static_cast<int>(m_heroX);
    const std::vector<int> itemIds = {8003, 8002, 8001, 8001};
    for (size_t k = 0; k < boxes.size(); ++k) {
        // 133 is half of the 266 that four boxes take: box 0 stands at centre - 133 and box 3 at
        // centre + 59.
        EXPECT_EQ(boxes[k]->getPositionX(), centre + 64 * static_cast<int>(k) - 133) << "box " << k;
        EXPECT_EQ(boxes[k]->getPositionY(), std::floor(battle()->getMap()->getFloodHeight() - 10));
        EXPECT_EQ(boxes[k]->getItemData()->getID(), itemIds[k]);
    }

    play([](int) {}, settled(), 400);
    EXPECT_EQ(getEndlessChestUserData(5)->getAllChestCount(), before + 4) << "each chest once";
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusCity) << "a boss ends the floor";
    // The root scene reports the city before its screen has to be up, so the screen is waited for.
    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [] { return ui()->hasUIObject(1); }));
    EXPECT_TRUE(ui()->hasUIObject(404)) << "the tower screen waits in the city";
}

TEST_F(TowerChests, ASeasonRunWhoseBagIsFullDropsNone)
{
    EndlessChestUserData* bag = getEndlessChestUserData(6);
    // The bag is filled to its maximum before the win, which leaves no room for a chest of the
    // floor.
    ASSERT_TRUE(bag->addChest({8011, bag->getMaxCount()}, false));
    winFloor(6, 0, kEndlessMissionNormal, "6001");
    EXPECT_TRUE(battle()->getListChest().empty());
    EXPECT_TRUE(chestBoxes().empty());
}

TEST_F(TowerChests, ASeasonFloorsChestsReachTheBagOnce)
{
    EndlessChestUserData* bag = getEndlessChestUserData(6);
    const int before = bag->getAllChestCount();
    winFloor(6, 0, kEndlessMissionNormal, "6001");
    int dropped = 0;
    for (const EndlessChestLocalData& chest : battle()->getListChest()) {
        dropped += chest.count;
    }
    // The number of chests is not fixed here but summed from the list; with a sum of zero the
    // equalities below would prove nothing.
    ASSERT_GT(dropped, 0);
    play([](int) {}, settled(), 400);
    EXPECT_TRUE(ui()->hasUIObject(406)) << "the floor's next mission";
    EXPECT_EQ(bag->getAllChestCount(), before + dropped) << "the chests on the map are the list's";
    // The settlement has already paid the chests in, so going home must not add them a second
    // time.
    VZResultManager::shareManager()->returnMainCity();
    EXPECT_EQ(bag->getAllChestCount(), before + dropped);
}

} // namespace
