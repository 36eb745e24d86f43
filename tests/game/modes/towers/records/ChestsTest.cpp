/*
 * Checks how the towers' chests are read from data text, drawn at random and counted in the save.
 * The drawing tests seed the shared random source first and then ask a floor or chest type for its
 * contents, so a draw can be repeated or its range swept over many seeds. The bag tests go through
 * the user data of a tower mode and compare three views of one change: the return value, the
 * posted notifications and the rows in the database. The season bag also keeps a drop flag that
 * changes only when it is refreshed, so the order of adding, refreshing and selling matters there.
 */
#include "tests/game/modes/towers/records/ModesFixture.h"

#include "game/common/RandomUtils.h"
#include "game/data/hub/BackPackData.h"
#include "game/modes/towers/records/EndlessChestData.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorChest.h"
#include "game/modes/towers/records/SeasonChestUserData.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using modestest::ModesFixture;

// Turns chests into short texts such as "8013x1" (type, then count), so one comparison covers the
// length, the order and both values of a list.
std::vector<std::string> chestTexts(const std::vector<EndlessChestLocalData>& chests)
{
    std::vector<std::string> texts;
    for (const EndlessChestLocalData& chest : chests) {
        texts.push_back(std::to_string(chest.type) + "x" + std::to_string(chest.count));
    }
    return texts;
}

// An SQLite authorizer, called while a statement is being prepared. For reads and updates the
// third argument is the table name; denying one makes the prepare fail, which imitates a broken
// query without harming the stored rows. The pointer is tested before a std::string is built from
// it.
int denyChestReads(void*, int action, const char* table, const char*, const char*, const char*)
{
    const bool chestRead = (action == SQLITE_READ || action == SQLITE_UPDATE) && table &&
        std::string(table) == "endless_chest";
    return chestRead ? SQLITE_DENY : SQLITE_OK;
}

class ChestsTest : public ModesFixture {};

// Only the first three entries count; an empty one is skipped; two parts take the position as type.
TEST_F(ChestsTest, FloorChestListsGiveTypesAndDrawnCounts)
{
    // In "Normal" the empty second entry uses up a place, so "5,1,1" is the third and "7,2,2" is
    // past the limit. In "Boss" neither the one-part "x" nor the four-part "3,2,2,9" yields a
    // chest, which leaves "4,0,0" with a count of 0.
    overrideDataFile("data/endlessFloorChest.txt", R"({"floor": [
        {"Normal": "2,1,3;;5,1,1;7,2,2", "Elite": "1,2", "Boss": "4,0,0;x;3,2,2,9"},
        {"Normal": "1,1,1"}]})");
    const EndlessFloorChest* first = EndlessFloorChest::create(1, kEndlessMode);
    ASSERT_NE(first, nullptr);
    // Gathers the counts drawn from "2,1,3" over thirty seeds; all of 1, 2 and 3 must turn up,
    // which shows that both ends of the range are included.
    std::set<int> normalCounts;
    for (long seed = 1; seed <= 30; ++seed) {
        randomSeed(seed);
        const std::vector<EndlessChestLocalData> normal = first->getFloorChest(kEndlessMissionNormal);
        ASSERT_EQ(normal.size(), 2u);
        EXPECT_EQ(normal[0].type, 2);
        normalCounts.insert(normal[0].count);
        EXPECT_EQ(chestTexts({normal[1]}), std::vector<std::string>{"5x1"});
        const std::vector<EndlessChestLocalData> elite = first->getFloorChest(kEndlessMissionElite);
        ASSERT_EQ(elite.size(), 1u);
        EXPECT_EQ(elite[0].type, 1) << "two parts: the type is the entry's position";
        EXPECT_TRUE(elite[0].count == 1 || elite[0].count == 2);
    }
    EXPECT_EQ(normalCounts, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(chestTexts(first->getFloorChest(kEndlessMissionBoss)), std::vector<std::string>{"4x0"});
    // The file has no list of its own for the big boss, and the result equals the "Boss" list.
    EXPECT_EQ(chestTexts(first->getFloorChest(kEndlessMissionBigBoss)), std::vector<std::string>{"4x0"});
    EXPECT_TRUE(EndlessFloorChest::create(2, kEndlessMode)->getFloorChest(kEndlessMissionElite).empty());
    // Floors are numbered from 1: with two floors in the file, 0 and 3 both lie outside and give a
    // null pointer, so callers have to test the result.
    EXPECT_EQ(EndlessFloorChest::create(3, kEndlessMode), nullptr);
    EXPECT_EQ(EndlessFloorChest::create(0, kEndlessMode), nullptr);

    EXPECT_EQ(chestTexts(EndlessFloorChest::create(3, kSeasonMode)->getFloorChest(kEndlessMissionBoss)),
              std::vector<std::string>{"8013x1"});
    EXPECT_EQ(EndlessFloorChest::create(9, kSeasonMode), nullptr) << "a season floor missing from the file";
    overrideDataFile("data/seasonFloorChest.txt", R"({"floors": {}})");
    EXPECT_EQ(EndlessFloorChest::create(1, kSeasonMode), nullptr);
}

TEST_F(ChestsTest, ChanceEntriesNameOneItemWithAChanceOutOf100000)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // An entry needs exactly two parts, a chance from 0 to 100000 with both ends allowed, and an
    // item that is not empty. "10," fails on the missing item, "100001,7" on the range.
    for (const Case& c : {Case{"50000,101", true}, Case{"0,7", true}, Case{"100000,7", true},
                          Case{"100001,7", false}, Case{"-1,7", false}, Case{"5", false},
                          Case{"5,6,7", false}, Case{"10,", false}}) {
        SCOPED_TRACE(c.text);
        EndlessChestChance chance;
        EXPECT_EQ(chance.init("sItemID1", c.text), c.valid);
    }
    EndlessChestChance chance;
    ASSERT_TRUE(chance.init("sItemID1", "30000,9"));
    // The limit is inclusive: with a chance of 30000, a roll of 30000 still drops the item and
    // 30001 does not.
    EXPECT_TRUE(chance.dropsAt(30000));
    EXPECT_FALSE(chance.dropsAt(30001));
    EXPECT_EQ(getEndlessChestData(kEndlessMode)->getDataType(3).chances.size(), 2u) << "a bad entry is left out";
}

TEST_F(ChestsTest, OneChestHoldsItsFixedItemsThenChanceItemsThenDistinctCandidates)
{
    // The record is filled by hand, so no data file decides the outcome: two fixed items plus
    // "2,2" candidates give four entries for every seed. The gap in "a;;b;c" must never be drawn.
    EndlessChestDataType type;
    type.itemID = "1;2";
    type.sItemID = "a;;b;c";
    type.sItemCount = "2,2";
    for (long seed = 1; seed <= 20; ++seed) {
        randomSeed(seed);
        const std::vector<std::string> contents = type.getDataTypes(false);
        ASSERT_EQ(contents.size(), 4u);
        EXPECT_EQ(contents[0], "1");
        EXPECT_EQ(contents[1], "2");
        EXPECT_NE(contents[2], contents[3]);
        EXPECT_FALSE(contents[2].empty() || contents[3].empty());
        // The picks keep the order of the candidate list, so "a" then "c" can occur but "c" then
        // "a" cannot. Comparing positions in the text works because each candidate is a single
        // distinct letter.
        EXPECT_LT(type.sItemID.find(contents[2]), type.sItemID.find(contents[3])) << "list order";
    }
    EndlessChestChance sure;
    sure.init("sItemID1", "100000,x");
    EndlessChestChance alsoSure;
    alsoSure.init("sItemID2", "100000,y");
    // Both chances are at the maximum, so the limit t decides how many chance items appear: one
    // for "0,0", both for an empty count text. The two calls also differ in their flag. An empty
    // itemID still yields an empty first entry.
    type.chances = {sure, alsoSure};
    type.itemID = "";
    type.sItemCount = "0,0";
    EXPECT_EQ(type.getDataTypes(true), (std::vector<std::string>{"", "x"})) << "t = 0 still takes one";
    type.sItemCount = "";
    EXPECT_EQ(type.getDataTypes(false), (std::vector<std::string>{"", "x", "y"})) << "t = -1 never stops";
}

TEST_F(ChestsTest, OpeningChestsGivesCountsInTheirRangesAndRepeatsWithTheSeed)
{
    const EndlessChestData* endless = getEndlessChestData(kEndlessMode);
    EXPECT_EQ(endless->getDataType(1).imageID, 8001);
    EXPECT_EQ(endless->getDataType(2).resID, 2);
    // An unknown type gives a record with box type 0 instead of an error, and opening such chests
    // yields an empty list.
    EXPECT_EQ(endless->getDataType(9).boxType, 0);
    EXPECT_TRUE(endless->openChest(9, 3).empty());
    const std::map<std::string, std::pair<int, int>> ranges = {{"1", {100, 200}}, {"101", {1, 2}}, {"202", {1, 1}}};
    randomSeed(11);
    const std::vector<EndlessTowerChestItem> opened = endless->openChest(1, 10);
    int coins = 0;
    for (const EndlessTowerChestItem& item : opened) {
        SCOPED_TRACE(item.itemId);
        // This has to be an ASSERT: the at() calls below throw for an item that is not in the map.
        ASSERT_EQ(ranges.count(item.itemId), 1u);
        EXPECT_GE(item.count, ranges.at(item.itemId).first);
        EXPECT_LE(item.count, ranges.at(item.itemId).second);
        coins += item.itemId == "1" ? 1 : 0;
    }
    // Ten chests must give ten separate coin records. If they were merged into one, its count
    // would be at least 1000 and break the 100 to 200 range checked above.
    EXPECT_EQ(coins, 10) << "every chest holds its fixed coins";
    randomSeed(11);
    const std::vector<EndlessTowerChestItem> again = endless->openChest(1, 10);
    ASSERT_EQ(again.size(), opened.size());
    for (size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(again[i].itemId + ":" + std::to_string(again[i].count),
                  opened[i].itemId + ":" + std::to_string(opened[i].count));
    }
}

// An item without count ranges: never granted by the endless tower, granted once by the season's.
TEST_F(ChestsTest, ItemsWithoutRangesDependOnTheTower)
{
    // The season draws further down continue the random sequence that these forty chests leave
    // behind, so changing the number opened here also changes what the season half sees.
    randomSeed(3);
    for (const EndlessTowerChestItem& item : getEndlessChestData(kEndlessMode)->openChest(2, 40)) {
        EXPECT_NE(item.itemId, "203");
    }
    const EndlessChestData* season = getEndlessChestData(kSeasonMode);
    EXPECT_EQ(season->getDataType(8011).imageID, 8011) << "the image defaults to the type";
    // Collects the items other than the coins; both must turn up within twenty chests, each with a
    // count of 1.
    std::set<std::string> unranged;
    for (const EndlessTowerChestItem& item : season->openChest(8011, 20)) {
        if (item.itemId != "1") {
            EXPECT_EQ(item.count, 1) << item.itemId;
            unranged.insert(item.itemId);
        }
    }
    EXPECT_EQ(unranged, (std::set<std::string>{"101", "202"}));
}

TEST_F(ChestsTest, TheBagCountsChestsPerTypeAndRefusesToGoBelowZero)
{
    listen("EVENT_SEASON_CHEST_CHANGE");
    EndlessChestUserData* bag = getEndlessChestUserData(kEndlessMode);
    // Asking for a type the bag has never held writes a row with count 0, which is why "4x0" shows
    // up in the lists further down.
    EXPECT_EQ(bag->getChest(4).count, 0);
    EXPECT_EQ(rows("endless_chest"), std::vector<std::string>{"4=0"});
    // The second argument decides whether a notification is posted: two adds, one of them silent,
    // leave a single post.
    ASSERT_TRUE(bag->addChest({2, 3}, true));
    ASSERT_TRUE(bag->addChest({10, 1}, false));
    EXPECT_EQ(m_posts, std::vector<std::string>{"EVENT_SEASON_CHEST_CHANGE"});
    // Taking 5 from 3 is refused as a whole; the count stays 3 and is not cut to 0.
    EXPECT_FALSE(bag->subChest({2, 5}, true));
    EXPECT_EQ(bag->getChest(2).count, 3);
    ASSERT_TRUE(bag->subChest({2, 1}, true));
    EXPECT_EQ(bag->getAllChestCount(), 3);
    EXPECT_TRUE(bag->hasNewChest());
    // The flag picks descending or ascending order, and types are compared as numbers: sorted as
    // text, "10" would come before "2" in the ascending list.
    EXPECT_EQ(chestTexts(bag->getAllChest(true)), (std::vector<std::string>{"10x1", "4x0", "2x2"}));
    EXPECT_EQ(chestTexts(bag->getAllChest(false)), (std::vector<std::string>{"2x2", "4x0", "10x1"}));
    ASSERT_TRUE(bag->sellChests({{2, 2}, {10, 1}}));
    EXPECT_FALSE(bag->hasNewChest());
    // -1 stands for no upper limit, so refreshing the drop flag leaves drops on for this tower.
    EXPECT_EQ(bag->getMaxCount(), -1);
    bag->checkDropChest("test");
    EXPECT_TRUE(bag->getDropChest());
    EXPECT_EQ(getChestsString({{2, 3}, {5, 1}}), "2,3;5,1;");
}

// A count that cannot be read changes nothing: no second row, no notification, false.
TEST_F(ChestsTest, AFailedCountQueryChangesNothing)
{
    listen("EVENT_SEASON_CHEST_CHANGE");
    EndlessChestUserData* bag = getEndlessChestUserData(kEndlessMode);
    ASSERT_TRUE(bag->addChest({2, 3}, false));
    sqlite3_set_authorizer(saveDB(), denyChestReads, nullptr);
    EXPECT_FALSE(bag->addChest({2, 1}, true));
    EXPECT_FALSE(bag->subChest({2, 1}, true));
    // A 0 here comes from the failed query, since the row still holds 3. Nobody may write this
    // count back as if it were the stored one.
    EXPECT_EQ(bag->getChest(2).count, 0);
    // The authorizer must go before rows() is called, because that helper reads the same table.
    sqlite3_set_authorizer(saveDB(), nullptr, nullptr);
    EXPECT_TRUE(m_posts.empty());
    EXPECT_EQ(rows("endless_chest"), std::vector<std::string>{"2=3"});
}

// While the season bag is full no chest drops; selling makes room for the next battle.
TEST_F(ChestsTest, AFullSeasonBagStopsDropsUntilChestsAreSold)
{
    auto* bag = static_cast<SeasonChestUserData*>(getEndlessChestUserData(kSeasonMode));
    EXPECT_EQ(bag->getMaxCount(), 50);
    // 49 is one below the limit of 50, so the next refresh still allows drops and a single further
    // chest fills the bag.
    ASSERT_TRUE(bag->addChest({8011, 49}, false));
    bag->checkDropChest("VZGameScene::enterSeasonMission");
    EXPECT_TRUE(bag->getDropChest());
    m_save->getBackPackData()->addItemData(makeItem(8012, 1));
    EXPECT_EQ(bag->getChest(8012).count, 1) << "an item of main type 4 is a season chest";
    // Two different answers: checkDropChestStatus() looks at the bag as it is now, 49 + 1 = 50 and
    // therefore full, while getDropChest() returns what the last checkDropChest() stored.
    EXPECT_FALSE(bag->checkDropChestStatus());
    bag->checkDropChest("VZGameScene::enterSeasonMission");
    EXPECT_FALSE(bag->getDropChest());
    // One chest is left after the sale, yet the stored flag stays false until checkDropChest()
    // runs again.
    ASSERT_TRUE(bag->sellChests({{8011, 49}}));
    EXPECT_FALSE(bag->getDropChest()) << "refreshed at the next mission start";
    bag->checkDropChest("VZGameScene::enterMission");
    EXPECT_TRUE(bag->getDropChest());
}

} // namespace
