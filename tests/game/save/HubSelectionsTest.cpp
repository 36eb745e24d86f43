/*
 * Checks the selections that DataManager keeps on top of a running save: the mission line-up, the
 * current hero and the spending of items. Changes go through the hub and are read back from the
 * hub, the line-up object or the database. The hub is fetched after the game has started.
 */
#include "tests/game/save/SaveTestSupport.h"

#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"

#include <gtest/gtest.h>

using savetest::StoredSave;

namespace {

class HubSelections : public ::testing::Test {
protected:
    void SetUp() override
    {
        save = savetest::startGame(dir.path());
        ASSERT_NE(nullptr, save);
        hub = DataManager::shareDataManager();
    }

    // Line-ups are stored by mission type, so the type must match the one given to
    // initWithMissionType.
    std::string storedLineUp(int type)
    {
        return StoredSave(dir.path()).value("select heros from mission_heros where type='" +
                                            std::to_string(type) + "'");
    }

    qvtest::TempDir dir;
    UserData* save = nullptr;
    DataManager* hub = nullptr;
};

} // namespace

TEST_F(HubSelections, SteeredHeroMovesToTheFrontAndTheLineUpIsSaved)
{
    MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
    lineUp->initWithMissionType(1);
    // Set before the heroes are chosen, so the hub has a line-up of type 1 to save them under.
    hub->setMissionSelectHeroData(lineUp);
    hub->setSelectRoles({"1002", "1003", "1005"});
    EXPECT_TRUE(hub->updateFirestRoles("1003"));
    EXPECT_EQ((std::vector<std::string>{"1003", "1002", "1005"}), hub->getSelectRoles());
    EXPECT_EQ("1003;1002;1005", storedLineUp(1));
    // A hero outside the line-up is refused and the order stays.
    EXPECT_FALSE(hub->updateFirestRoles("1009"));
    EXPECT_EQ((std::vector<std::string>{"1003", "1002", "1005"}), hub->getSelectRoles());

    // Clearing reaches all three places: the hub's list, the line-up object and the stored text.
    hub->clearSelectRoles();
    EXPECT_TRUE(hub->getSelectRoles().empty());
    EXPECT_EQ(0u, lineUp->getDicHeros()->count());
    EXPECT_EQ("", storedLineUp(1));
}

TEST_F(HubSelections, OwnedHeroesByIdAndIndex)
{
    ASSERT_NE(nullptr, hub->getPlayerDataByID("1003"));
    EXPECT_EQ("1003", hub->getPlayerDataByID("1003")->getRoleData()->getRoleID());
    EXPECT_EQ(nullptr, hub->getPlayerDataByID("1004")) << "not owned";
    hub->setCurrentRoleIndex(1);
    EXPECT_EQ(hub->getPlayerDataByIndex(1), hub->getCurrentPlayer());
}

TEST_F(HubSelections, SpendingItemsTakesLooseUnitsOnly)
{
    BackPackData* pack = save->getBackPackData();
    pack->addItemData(savetest::makeItem(101, 3));
    auto* stack = static_cast<BackPackItemData*>(pack->getDicPackItems()->begin()->getObject());
    // Splits the stack of 3 into 2 loose units and 1 worn.
    pack->equip(stack, "1002", 1, false);
    // Asks for more than the 2 loose units; they go, and the shortfall is not taken from the worn
    // one.
    hub->removeBackItem(101, 5);
    const auto rows = StoredSave(dir.path()).rows("select num, roleid from backpack");
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ((std::vector<std::string>{"1", "1002"}), rows[0]) << "the worn unit stays";
}
