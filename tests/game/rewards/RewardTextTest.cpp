/*
 * Checks addReward(), which takes entries of type, id and count separated by ";", grants them and
 * returns the line that names them. The tests compare that line and then read the save database,
 * so text and stored amounts are checked together. A hero the player already owns is turned into
 * what the SoulStone column of the hero catalogue says.
 */
#include "RewardsFixture.h"

#include "game/data/DBUtil.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"

using rewardstest::RewardsTest;
using rewardstest::tr;

namespace {

class RewardText : public RewardsTest {
protected:
    std::string savedNum(int itemId, const char* table)
    {
        // A sum over no rows is NULL, which comes back as "", so an item that was never stored
        // differs from one stored with 0.
        return saved(std::string("select sum(num) from ") + table + " where itemid='" + std::to_string(itemId) + "'");
    }
    // The virtualitem table holds amounts times the mask, while backpack counts are stored plain.
    std::string masked(long long amount) { return std::to_string(amount * QV_VIR_MASK); }
    void setSoulStone(const std::string& heroId, const std::string& text)
    {
        // The hub reads the catalogue anew from its read-only handle; write through a second one.
        const std::string path = m_dir.path() + "rvq.png";
        sqlite3* handle = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &handle));
        // The catalogue is stored encrypted, so this has to come before the update can read the
        // table.
        ASSERT_TRUE(DBUtil::decryptDB(handle, path, true));
        const std::string sql = "update roleinfo set SoulStone='" + text + "' where ID='" + heroId + "'";
        EXPECT_EQ(SQLITE_OK, sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr));
        sqlite3_close(handle);
    }
};

} // namespace

// A new player: 2000 coins, 100 diamonds; heroes 1002 and 1003 owned, 1004 and 1005 not.
TEST_F(RewardText, ItemsAndCurrenciesAreGrantedNamedAndSaved)
{
    const std::string line = hub->addReward("1,1,5000;1,2,20;1,4,3;1,6,9;3,1,100;1,101,4;1,999,1;1,5453,2");
    EXPECT_EQ(tr("获得") + tr("铜钱") + "x5000," + tr("钻石") + "x20," + tr("水晶") + "x3," + tr("竞技币") + "x9," +
                  tr("经验药水") + "x4",
              line)
        << "an unknown type or item leaves no piece";
    // 2000 + 5000 coins, and below 100 + 20 diamonds.
    EXPECT_EQ(masked(7000), savedNum(1, "virtualitem"));
    EXPECT_EQ(masked(120), savedNum(2, "virtualitem"));
    EXPECT_EQ(masked(3), savedNum(4, "virtualitem"));
    EXPECT_EQ("4", savedNum(101, "backpack"));
    EXPECT_EQ("", savedNum(999, "backpack"));
}

TEST_F(RewardText, ANewHeroJoinsAndAnOwnedOneTurnsIntoSoulStones)
{
    std::vector<int>& combat = watch("EVENT_COMBAT_CHANGE");
    const unsigned int players = save->getPlayers()->count();

    EXPECT_EQ(tr("获得") + tr("法师") + "x1", hub->addReward("2,1004,1"));
    EXPECT_FALSE(combat.empty());
    // The reference combat follows the live recorder, so the count is copied before the next
    // reward.
    const size_t combatPosts = combat.size();
    EXPECT_EQ("1", saved("select owen from role where roleid='1004'"));
    EXPECT_TRUE(save->getRoleDataByID("1004")->getISOwen());
    EXPECT_EQ(players + 1, save->getPlayers()->count());
    EXPECT_EQ("1004", hub->getTempRoleData()->getRoleID());

    // 1004 was granted just above, so it now counts as owned and gives stones like 1002.
    EXPECT_EQ(tr("获得") + tr("剑士魂石") + "x10," + tr("法师魂石") + "x15", hub->addReward("2,1002,1;2,1004,1"));
    EXPECT_EQ("10", savedNum(201, "backpack"));
    EXPECT_EQ("15", savedNum(203, "backpack"));
    EXPECT_EQ(combatPosts, combat.size()) << "a duplicate changes no hero";
    EXPECT_EQ(players + 1, save->getPlayers()->count());
}

TEST_F(RewardText, AnOwnedHeroWithoutUsableSoulStonesIsSkipped)
{
    const struct {
        // Reads as id:count, and the id may be a currency: "2:30" adds 30 diamonds to the 100
        // held, giving the 130 checked after the loop. An unknown id, a zero pair or an empty text
        // grants nothing.
        const char* soulStone;
        const char* word; // nullptr: the entry grants nothing
        const char* count;
    } cases[] = {{"0:0", nullptr, ""}, {"999:5", nullptr, ""}, {"", nullptr, ""}, {"2:30", "钻石", "x30"}, {"4:2", "水晶", "x2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soulStone);
        setSoulStone("1003", c.soulStone);
        const std::string piece = c.word ? tr(c.word) + c.count + "," : "";
        EXPECT_EQ(tr("获得") + piece + tr("经验药水") + "x1", hub->addReward("2,1003,1;1,101,1"))
            << "the next entry is still granted";
    }
    EXPECT_EQ(masked(130), savedNum(2, "virtualitem"));
    EXPECT_EQ(masked(2), savedNum(4, "virtualitem"));
    EXPECT_EQ("", savedNum(999, "backpack"));
}
