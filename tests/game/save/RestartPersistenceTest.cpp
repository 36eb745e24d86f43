// Each case changes the save in one process and checks it in a second one, as two starts of
// the game on the same device would.
#include "tests/game/save/SaveTestSupport.h"

#include "engine/base/String.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/UserDataBase.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// One restart scenario. The change runs in a child process and the check in the parent, so a
// variable set by one is not seen by the other; they can only meet through the save. The name
// becomes part of the test's name.
struct PersistenceCase {
    const char* name;
    std::function<void(UserData*)> change;
    std::function<void(UserData*)> check;
};

// Sums the amounts of the pack's rows by \"item/hero/equip index\", taking either the worn rows or
// the others. A role id of \"0\" means that nobody wears the item: six loose pieces of 101 give
// \"101/0/0\" = 6, and 1101 worn by 1002 gives \"1101/1002/0\" = 1.
std::map<std::string, int> packRows(UserData* save, bool worn)
{
    std::map<std::string, int> rows;
    for (const auto& element : *save->getBackPackData()->getDicPackItems()) {
        auto* row = static_cast<BackPackItemData*>(element.getObject());
        if ((row->getRoleID() != "0") == worn) {
            rows[std::to_string(row->getItemID()) + "/" + row->getRoleID() + "/" +
                 std::to_string(row->getEquipIndex())] += row->getItemNum();
        }
    }
    return rows;
}

// Returns the first row with the item id, worn or not, or null. The pack keeps the row, and
// callers here use it at once.
BackPackItemData* findRow(UserData* save, int itemId)
{
    for (const auto& element : *save->getBackPackData()->getDicPackItems()) {
        auto* row = static_cast<BackPackItemData*>(element.getObject());
        if (row->getItemID() == itemId) {
            return row;
        }
    }
    return nullptr;
}

// Writes a line-up as \"key=hero;\" in the dictionary's own order, so a comparison covers the
// order of the heroes as well as the keys.
std::string heroIds(engine::Dictionary* heroes)
{
    std::string ids;
    for (const auto& element : *heroes) {
        ids += element.getStrKey() + "=" +
            static_cast<engine::String*>(element.getObject())->getString() + ";";
    }
    return ids;
}

class AdTable : public UserDataBase {
public:
    AdTable() : UserDataBase("ad") {}
};

const PersistenceCase kCases[] = {
    {"Currencies",
     [](UserData* save) {
         save->setVirNumber(4, 30, true);
         save->addVirNumber(1, 500, true);
         save->subVirNumber(0, 2, 40, true);
         // With false the amount changes for this run only and is not stored, which is why the
         // check expects 0 and not 12.
         save->setVirNumber(6, 12, false);
     },
     [](UserData* save) {
         EXPECT_EQ(30, save->getVirNumber(4));
         EXPECT_EQ(QV_START_COINS + 500, save->getVirNumber(1));
         EXPECT_EQ(QV_START_DIAMONDS - 40, save->getVirNumber(2));
         EXPECT_EQ(0, save->getVirNumber(6));
     }},
    {"InventoryStackingAndEquipping",
     [](UserData* save) {
         BackPackData* pack = save->getBackPackData();
         pack->addItemData(savetest::makeItem(101, 3));
         // The second three pieces join the first row, which the check sees as one entry of 6.
         pack->addItemData(savetest::makeItem(101, 3));
         pack->addItemData(savetest::makeItem(1101, 1, 2));
         pack->addItemData(savetest::makeItem(1102, 1));
         // The item must be in the pack before findRow can hand its row to equip. Level 2 has to
         // survive the move to hero 1002.
         pack->equip(findRow(save, 1101), "1002", 0, true);
     },
     [](UserData* save) {
         EXPECT_EQ((std::map<std::string, int>{{"101/0/0", 6}, {"1102/0/0", 1}}), packRows(save, false));
         EXPECT_EQ((std::map<std::string, int>{{"1101/1002/0", 1}}), packRows(save, true));
         EXPECT_EQ(2, findRow(save, 1101)->getLV());
     }},
    {"HeroLevelsFromExperience",
     [](UserData* save) {
         // 1002 is owned and selected, 1003 is owned but not selected, and 1004 is selected but
         // not owned, so only the first may gain anything. From level 1 with 0 experience, the 150
         // points use 100 for level 2 and leave 50.
         DataManager::shareDataManager()->setSelectRoles({"1002", "1004"});
         save->addExp(150);
         save->updateExpToDataBase();
     },
     [](UserData* save) {
         EXPECT_EQ(2, save->getRoleDataByID("1002")->getLV());
         EXPECT_EQ(50, save->getRoleDataByID("1002")->getExp());
         EXPECT_EQ(1, save->getRoleDataByID("1003")->getLV());
         EXPECT_EQ(1, save->getRoleDataByID("1004")->getLV()) << "not owned, so not levelled";
     }},
    {"LineUpsPerMissionType",
     [](UserData*) {
         DataManager* hub = DataManager::shareDataManager();
         const struct {
             int type;
             std::vector<std::string> heroes;
         } lineUps[] = {{1, {"1003", "1002"}}, {4, {"1002"}}, {7, {"1", "1003", "2", "0", "3", "1002"}}};
         // Types 1 and 4 list plain hero ids. Type 7 lists pairs of slot and hero: 1 holds 1003, 2
         // holds \"0\" for nobody and 3 holds 1002, so the check finds \"1=1003;3=1002;\" with the
         // empty slot left out.
         for (const auto& lineUp : lineUps) {
             MissionSelectHeroData* saved = MissionSelectHeroData::create();
             saved->initWithMissionType(lineUp.type);
             // updateData takes no heroes itself; it stores the hub's current selection, so the
             // selection has to be set just before it.
             hub->setSelectRoles(lineUp.heroes);
             saved->updateData();
         }
     },
     [](UserData*) {
         const struct {
             int type;
             // No line-up was saved for type 2, and it must come back empty rather than borrow
             // that of another type.
             const char* heroes;
         } expected[] = {{1, "1003=1003;1002=1002;"}, {2, ""}, {4, "1002=1002;"},
                         {7, "1=1003;3=1002;"}};
         for (const auto& lineUp : expected) {
             MissionSelectHeroData* saved = MissionSelectHeroData::create();
             saved->initWithMissionType(lineUp.type);
             EXPECT_EQ(lineUp.heroes, heroIds(saved->getDicHeros())) << lineUp.type;
         }
     }},
    {"KeyValueTables",
     [](UserData* save) {
         // The empty value comes first because its row must be found again and overwritten, not
         // joined by a second one.
         save->setStringForKey("arena_turns", "");
         save->setStringForKey("arena_turns", "3");
         save->setBoolForKey("arena_reward", false);
         save->setFloatForKey("arena_rate", 1.5f);
         AdTable ad;
         ASSERT_TRUE(ad.init());
         ASSERT_TRUE(ad.updateValue("watched", "4", true));
         ASSERT_TRUE(ad.updateValue("watched", "5", true));
     },
     [](UserData* save) {
         EXPECT_EQ(3, save->getIntForKey("arena_turns", 0));
         EXPECT_FALSE(save->getBoolForKey("arena_reward", true));
         EXPECT_FLOAT_EQ(1.5f, save->getFloatForKey("arena_rate", 0));
         EXPECT_EQ(9, save->getIntForKey("never_set", 9));
         AdTable ad;
         ASSERT_TRUE(ad.init());
         int watched = 0;
         // getValue succeeds only when the key has exactly one row, so this also shows that the
         // second update replaced the first.
         EXPECT_TRUE(ad.getValue("watched", watched));
         EXPECT_EQ(5, watched);
     }},
    {"UserRowCounters",
     [](UserData* save) {
         DataManager* hub = DataManager::shareDataManager();
         save->setTaskData("1,0,0;3,0,0");
         save->setTaskTime("2026-12-27");
         // Marks task 1 in the list set above, turning \"1,0,0;3,0,0\" into \"1,1,0;3,0,0\"; the
         // task data must therefore be set first.
         save->finishTask(1, "1");
         save->saveChargeCountData("p1");
         // The repeated id raises its count, giving \"p1,2\" instead of a second entry.
         save->saveChargeCountData("p1");
         save->addConvertCount(7, 2);
         save->addRechareTotal(30);
         save->saveReceive0();
         // A count of 10 reaches ach_mission_10 but not ach_mission_50, and the check asks for
         // both sides of that limit.
         save->dealAchievementsCountData(1, 10);
         save->saveGuideToDataBase("3;4");
         save->setSeasonAwardData(2);
         save->setMission("4002", 1);
         save->setChapter("1002", 2);
         // The first field, 5, is what the reset stores as sevenGiftVersion. The index is set to 3
         // in between, so the 0 found later must come from the reset and not from an index that
         // was never changed.
         hub->setSevenGiftData("5;a;b;c;d;e;f;g;h");
         save->setSevenGiftIndex(3);
         save->resetSevenGiftData();
     },
     [](UserData* save) {
         EXPECT_EQ("1,1,0;3,0,0", save->getTaskData());
         EXPECT_EQ("2026-12-27", save->getTaskTime());
         EXPECT_EQ("p1,2", save->getChargeCountData());
         EXPECT_EQ(2, save->getConvertCount(7));
         EXPECT_EQ(30, save->getRechareTotal0());
         EXPECT_EQ(30, save->getRechareTotal1());
         EXPECT_EQ(1, save->getIsReceiveGift0());
         EXPECT_TRUE(save->isUnlockAchievements("ach_mission_10"));
         EXPECT_FALSE(save->isUnlockAchievements("ach_mission_50"));
         EXPECT_EQ("3;4", save->getGuided());
         EXPECT_EQ(2, save->getSeasonAwardData());
         EXPECT_EQ("4002", save->getMissionByType(1));
         EXPECT_EQ("1002", save->getChapter(2));
         EXPECT_EQ(0, save->getSevenGiftIndex());
         EXPECT_EQ("5", save->getSqlResult("sevenGiftVersion"));
     }},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const PersistenceCase& c, std::ostream* out)
{
    *out << c.name;
}

class RestartPersistence : public ::testing::TestWithParam<PersistenceCase> {};

} // namespace

TEST_P(RestartPersistence, ChangeSurvivesARestart)
{
    qvtest::TempDir dir;
    const PersistenceCase& c = GetParam();
    // The child's memory is gone when it ends, so a change that was never stored cannot reach the
    // check below.
    ASSERT_EQ(0, savetest::runInChild([&] {
        UserData* save = savetest::startGame(dir.path());
        ASSERT_NE(nullptr, save);
        c.change(save);
    }));
    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    c.check(save);
}

INSTANTIATE_TEST_SUITE_P(Save, RestartPersistence, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PersistenceCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, which a new entry in kCases has
                             // to respect.
                             return std::string(info.param.name);
                         });
