/*
 * Checks how tower floors are read from chapter rows and how the missions offered on a floor are
 * drawn. Floors come either from the package, through getEndlessFloorData for a mode, or from
 * floorOf, which feeds hand-written cells to one floor. A floor first turns a roll from 1 to 100
 * into a mission count, and getMissionList then picks that many missions around the bosses. The
 * draws use the shared random generator, so tests that depend on them seed it first.
 */
#include "tests/game/modes/towers/records/ModesFixture.h"

#include "engine/base/Array.h"
#include "game/common/RandomUtils.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/modes/towers/records/NewEndlessFloorData.h"
#include "tests/support/DataPackage.h"

#include <algorithm>
#include <set>

namespace {

using modestest::ModesFixture;
using qvtest::tableSql;

// A floor from one chapter row: name, missions, types, weights.
NewEndlessFloorData* floorOf(const char* missions, const char* types, const char* weights)
{
    const char* cells[] = {"floor", missions, types, weights};
    NewEndlessFloorData* floor = NewEndlessFloorData::create();
    // initWith reads from this column and moves it past the four cells it uses, so a caller can go
    // on reading the same row. The 7 becomes the floor id.
    int column = 0;
    floor->initWith(const_cast<char**>(cells), column, 7, true);
    EXPECT_EQ(column, 4);
    return floor;
}

// Keeps the order of the missions, so that tests can also compare the order in which they are
// offered.
std::vector<std::string> ids(const std::vector<NewEndlessMissionData>& missions)
{
    std::vector<std::string> list;
    for (const NewEndlessMissionData& mission : missions) {
        list.push_back(mission.missionId);
    }
    return list;
}

class TowerFloorsTest : public ModesFixture {};

TEST_F(TowerFloorsTest, SamplePackageHasTheFloorsOfBothTowers)
{
    NewEndlessData* endless = getEndlessFloorData(kEndlessMode);
    ASSERT_EQ(endless->getFloors()->count(), 4u);
    // Floors are counted from 0, so this is the second one.
    EXPECT_EQ(ids(endless->getFloor(1)->getAllMission()),
              (std::vector<std::string>{"5004", "5005", "5006", "5007"}));
    EXPECT_EQ(endless->getMissionType(1, "5006"), kEndlessMissionElite);
    EXPECT_EQ(endless->getMissionType(1, "5003"), kEndlessMissionNormal) << "not on that floor";
    // A missing floor is no error for the type getters: the type is normal and the highest type 0.
    // getFloor itself gives null there, so its callers must check.
    EXPECT_EQ(endless->getMissionType(9, "5006"), kEndlessMissionNormal);
    EXPECT_EQ(endless->getMissionMaxType(2), kEndlessMissionBigBoss);
    EXPECT_EQ(endless->getMissionMaxType(9), 0);
    EXPECT_EQ(endless->getFloor(9), nullptr);
    EXPECT_EQ(endless->getResetDays(), 1);

    NewEndlessData* season = getEndlessFloorData(kSeasonMode);
    ASSERT_EQ(season->getFloors()->count(), 3u);
    EXPECT_EQ(season->getFloor(2)->getName(), "赛季三层");
    EXPECT_EQ(season->getMissionType(0, "6003"), kEndlessMissionBoss);
}

// The first weight is the chance in percent of 2 missions, the next of 3, and so on.
TEST_F(TowerFloorsTest, MissionCountsPerFloorFollowTheWeights)
{
    struct Case {
        const char* missions;
        const char* types;
        const char* weights;
        int roll;
        int count;
    };
    // The weights add up as the roll passes them: with 40;40;20, rolls 1 to 40 give 2 missions, 41
    // to 80 give 3 and 81 to 100 give 4. A floor with fewer missions caps the result, so roll 100
    // on three missions gives 3. A single weight is not used: "100" gives 1, just like an empty
    // cell.
    const Case cases[] = {
        {"a;b;c;d", "0;0;1;2", "40;40;20", 1, 2},
        {"a;b;c;d", "0;0;1;2", "40;40;20", 40, 2},
        {"a;b;c;d", "0;0;1;2", "40;40;20", 41, 3},
        {"a;b;c;d", "0;0;1;2", "40;40;20", 80, 3},
        {"a;b;c;d", "0;0;1;2", "40;40;20", 81, 4},
        {"a;b;c;d", "0;0;1;2", "40;40;20", 100, 4},
        {"a;b;c", "0;1;2", "40;40;20", 100, 3},
        {"a;b", "0;2", "30;30", 75, 2},
        {"a;b;c", "0;1;2", "30;;30;", 45, 3},
        {"a;b;c", "0;1;2", "100", 50, 1},
        {"a;b;c", "0;1;2", "", 50, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weights) + " r=" + std::to_string(c.roll));
        EXPECT_EQ(floorOf(c.missions, c.types, c.weights)->getMissionCountForRoll(c.roll), c.count);
    }
    NewEndlessFloorData* floor = floorOf("a;b;c;d", "0;0;1;2", "40;40;20");
    for (long seed = 1; seed <= 20; ++seed) {
        // Seeding twice with the same value replays the draw, so the roll taken here is the one
        // getMissionCount sees. An extra random call between seeding and drawing would break the
        // match.
        randomSeed(seed);
        const int roll = randomBetween(1, 100);
        randomSeed(seed);
        EXPECT_EQ(floor->getMissionCount(), floor->getMissionCountForRoll(roll)) << seed;
    }
}

TEST_F(TowerFloorsTest, ReadingAFloorSkipsEmptyIdsAndTypesMissing)
{
    // Types are matched by position before empty ids are dropped. The empty second id uses up the
    // first 2, b takes the second 2 and c, at the fourth position, finds none. Dropping empty ids
    // first would make c a boss too.
    NewEndlessFloorData* floor = floorOf("a;;b;c", "1;2;2", "50");
    EXPECT_EQ(ids(floor->getAllMission()), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(floor->getMissionType("b"), kEndlessMissionBoss);
    EXPECT_EQ(floor->getMissionType("c"), kEndlessMissionNormal) << "no type at its position";
    EXPECT_EQ(floor->getMissionType("zz"), kEndlessMissionNormal);
    EXPECT_EQ(floor->getMissionMaxType(), kEndlessMissionBoss);
    EXPECT_EQ(floor->getFloorID(), 7);
    NewEndlessFloorData* empty = NewEndlessFloorData::create();
    int column = 0;
    // A mission cell holding just a separator yields no missions, and initWith reports that with
    // false.
    const char* cells[] = {"", ";", "", ""};
    EXPECT_FALSE(empty->initWith(const_cast<char**>(cells), column, 0, false));
    EXPECT_EQ(empty->getMissionMaxType(), 0);
}

// Every boss, and count - 1 of the others, in random order.
TEST_F(TowerFloorsTest, OfferedMissionsHoldEveryBossAndARandomShareOfTheRest)
{
    NewEndlessFloorData* floor = floorOf("n;e;b", "0;1;2", "100;0");
    std::set<std::string> seen;
    std::set<std::vector<std::string>> orders;
    // The 40 seeds give enough draws for both partners and both orders to turn up, and being fixed
    // they give the same result on each run.
    for (long seed = 1; seed <= 40; ++seed) {
        randomSeed(seed);
        const std::vector<std::string> offered = ids(floor->getMissionList(2, seed == 1));
        ASSERT_EQ(offered.size(), 2u);
        EXPECT_NE(std::find(offered.begin(), offered.end(), "b"), offered.end());
        seen.insert(offered[0] == "b" ? offered[1] : offered[0]);
        orders.insert(offered);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"n", "e"}));
    EXPECT_EQ(orders.size(), 4u) << "both partners, each before and after the boss";

    // A count above the number of missions gives all of them. Their order is random, so it is
    // sorted before comparing.
    std::vector<std::string> all = ids(floor->getMissionList(9, false));
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"b", "e", "n"}));
    EXPECT_EQ(ids(floor->getMissionList(1, false)), std::vector<std::string>{"b"});
    // Types 2 and 3 both count as bosses. Bosses are never cut, so a count of 1 still returns two
    // missions here.
    std::vector<std::string> bosses = ids(floorOf("x;y;z", "3;0;2", "")->getMissionList(1, false));
    std::sort(bosses.begin(), bosses.end());
    EXPECT_EQ(bosses, (std::vector<std::string>{"x", "z"})) << "count 1: the bosses alone";
    EXPECT_EQ(ids(floorOf("x;z", "3;2", "50;50")->getMissionList(3, false)), (std::vector<std::string>{"x", "z"}))
        << "bosses only: floor order, unshuffled";
}

// Without the fixture, this test connects the data hooks itself and brings its own small package.
// In both tables the first two rows are headings, not data.
TEST(TowerFloorsLoading, FloorsComeFromTheModesChaptersAndAChapterListedTwiceLoadsTwice)
{
    HookConnections::connectData();
    qvtest::DataPackage package({
        tableSql("mission_chapters", {"id", "name", "mission", "dropTips", "type", "data"},
                 {{"编号", "", "", "", "", ""}, {"string", "", "", "", "", ""},
                  {"51", "一", "5001;5002", "0", "0;2", "50"}, {"52", "空", "", "0", "", ""},
                  {"53", "三", "5003", "0", "3", ""}, {"153", "别", "9", "0", "0", ""}}),
        tableSql("mission_mode", {"id", "name", "type", "chapter"},
                 {{"编号", "", "", ""}, {"int", "", "", ""}, {"1", "", "5", "51;52;53"}, {"2", "", "5", "53"}}),
    });
    NewEndlessData* floors = getEndlessFloorData(kEndlessMode);
    ASSERT_EQ(floors->getFloors()->count(), 3u);
    std::vector<int> floorIds;
    std::vector<std::string> names;
    for (engine::Ref* object : *floors->getFloors()) {
        floorIds.push_back(static_cast<NewEndlessFloorData*>(object)->getFloorID());
        names.push_back(static_cast<NewEndlessFloorData*>(object)->getName());
    }
    // Names are sorted and just the highest id is checked, so the test does not depend on the
    // order of the mode rows. With 51;52;53 first, the ids are 0, 2 and 3; with 53 first, they are
    // 0, 1 and 3. Chapter 52 takes a number in both cases but makes no floor.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"一", "三", "三"}));
    EXPECT_EQ(*std::max_element(floorIds.begin(), floorIds.end()), 3) << "the empty chapter's number stays unused";
    EXPECT_EQ(getEndlessFloorData(kSeasonMode)->getFloors()->count(), 0u) << "no season chapter table";
}

} // namespace
