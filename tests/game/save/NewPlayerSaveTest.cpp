/*
 * Checks what the first start writes for a new player and that a second start reads it back
 * without adding rows. The first start runs in a child process in both cases, so what follows
 * depends on the file alone. One case compares the stored rows with literal values, the other
 * starts the game again in this process and asks the loaded objects.
 */
#include "tests/game/save/SaveTestSupport.h"

#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"

#include <gtest/gtest.h>

using savetest::StoredSave;

namespace {

// Currency amounts are stored multiplied by QV_VIR_MASK, and this gives the text expected in the
// num column. The long long parameter keeps the product from being computed in int.
std::string masked(long long amount)
{
    return std::to_string(amount * QV_VIR_MASK);
}

} // namespace

TEST(NewPlayerSave, FirstStartCreatesTheNewPlayersRowsFromTheTemplate)
{
    qvtest::TempDir dir;
    ASSERT_EQ(0, savetest::runInChild([&] { ASSERT_NE(nullptr, savetest::startGame(dir.path())); }));

    EXPECT_TRUE(isDBEncry(dir.file("rvq.plist")));
    StoredSave stored(dir.path());
    ASSERT_TRUE(stored.isOpen());
    const std::vector<std::vector<std::string>> user = stored.rows(
        "select roleid, copper, gold, mission, chapters, reward_mission, reward_chapters, "
        "equip_pack_num from user");
    ASSERT_EQ(1u, user.size());
    EXPECT_EQ((std::vector<std::string>{"1001", "0", "0", "4001", "1", "8001", "1004", "1"}), user[0]);

    // The zero amounts are written out plainly, since 0 times the mask is still 0. The count
    // checked first makes sure that there are no rows besides these seven.
    const struct {
        const char* itemId;
        std::string num;
    } currencies[] = {{"1", masked(QV_START_COINS)}, {"2", masked(QV_START_DIAMONDS)},
                      {"5453", "0"}, {"5454", "0"}, {"5455", "0"}, {"5456", "0"}, {"6", "0"}};
    EXPECT_EQ("7", stored.value("select count(*) from virtualitem"));
    for (const auto& currency : currencies) {
        EXPECT_EQ(currency.num, stored.value(std::string("select num from virtualitem where itemid='") +
                                             currency.itemId + "'"))
            << currency.itemId;
    }

    // The cells follow the order of the query below: lv, exp, owen, soul, star. Heroes 1002 and
    // 1003 have owen 1, and they are the two in the first line-up; 1004 and 1005 have rows too,
    // but with owen 0.
    const struct {
        const char* roleId;
        std::vector<std::string> row;
    } heroes[] = {{"1002", {"1", "0", "1", "0", "1"}}, {"1003", {"1", "0", "1", "0", "1"}},
                  {"1004", {"1", "0", "0", "0", "2"}}, {"1005", {"1", "0", "0", "0", "3"}}};
    EXPECT_EQ("4", stored.value("select count(*) from role"));
    for (const auto& hero : heroes) {
        const auto rows = stored.rows(std::string("select lv, exp, owen, soul, star from role where roleid='") +
                                      hero.roleId + "'");
        ASSERT_EQ(1u, rows.size()) << hero.roleId;
        EXPECT_EQ(hero.row, rows[0]) << hero.roleId;
    }
    EXPECT_EQ("1002;1003", stored.value("select heros from mission_heros where type='1'"));
    EXPECT_EQ("1", stored.value("select StarReset from user"));
}

TEST(NewPlayerSave, SecondStartReadsTheSameStateAndInsertsNothing)
{
    qvtest::TempDir dir;
    ASSERT_EQ(0, savetest::runInChild([&] { ASSERT_NE(nullptr, savetest::startGame(dir.path())); }));
    // Joins the three counts into one string, \"1,4,7\" after a first start, so a single
    // comparison notices a row added to any of the tables.
    const std::string counts = "select (select count(*) from user) || ',' || (select count(*) from role)"
                               " || ',' || (select count(*) from virtualitem)";
    // The temporary StoredSave closes its connection at the end of this statement, before the game
    // opens the file again.
    const std::string before = StoredSave(dir.path()).value(counts);

    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    EXPECT_TRUE(save->isSaveWorking());
    EXPECT_EQ(before, StoredSave(dir.path()).value(counts));
    EXPECT_EQ(QV_START_COINS, save->getVirNumber(1));
    EXPECT_EQ(QV_START_DIAMONDS, save->getVirNumber(2));
    EXPECT_EQ(0, save->getVirNumber(4));
    EXPECT_EQ("4001", save->getMissionByType(1));
    EXPECT_EQ("1", save->getChapter(1));
    EXPECT_EQ("8001", save->getMissionByType(2));
    EXPECT_EQ("1004", save->getChapter(2));
    // All four heroes have role data, but only the two owned ones become players.
    EXPECT_EQ(4u, save->getArrayRoleData()->count());
    ASSERT_EQ(2u, save->getPlayers()->count());
    for (engine::Ref* object : *save->getPlayers()) {
        const std::string id = static_cast<PlayerData*>(object)->getRoleData()->getRoleID();
        EXPECT_TRUE(id == "1002" || id == "1003") << id;
    }
    // A newly created line-up takes its heroes from what is stored for type 1, here the text
    // 1002;1003.
    MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
    lineUp->initWithMissionType(1);
    EXPECT_EQ(2u, lineUp->getDicHeros()->count());
    EXPECT_NE(nullptr, lineUp->getDicHeros()->objectForKey("1002"));
    EXPECT_NE(nullptr, lineUp->getDicHeros()->objectForKey("1003"));
}
