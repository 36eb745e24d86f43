/*
 * Checks how a drop record is read from its table row and how a roll turns the row's item text
 * into item ids. A test first builds a package with the tables it needs, then creates a record and
 * loads it by id, and only then rolls. The rolls draw from the process-wide lrand48 generator, so
 * a test seeds it right before the roll to know the draw in advance. Other tests cover the values
 * kept when no row matches, the soul item of a hero dungeon and the tower records.
 */
#include "engine/base/Array.h"
#include "engine/core/Clock.h"
#include "game/app/HookConnections.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/VZDropData.h"
#include "game/data/battle/VZDropItemData.h"
#include "tests/support/DataPackage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

namespace {

using qvtest::tableSql;

// Rows are given as plain lists, so their values must follow this order.
const std::vector<std::string> kDropColumns = {"id", "name", "exp", "copper", "dropType", "items",
                                               "probBase"};

// Filler row as wide as the column list. The tables in these tests start with two filler rows
// before the real ones.
std::vector<std::string> note()
{
    return std::vector<std::string>(kDropColumns.size(), "note");
}

// A seed after which the next draw of the generator gives `roll` modulo `base`.
long seedForRoll(int roll, int base)
{
    // The roll must lie from 0 to base - 1, or the search never ends. The trial draw moves the
    // generator on, so the seed is set a second time before returning.
    for (long seed = 1;; ++seed) {
        srand48(seed);
        if (lrand48() % base == roll) {
            srand48(seed);
            return seed;
        }
    }
}

// The item text holds "id;weight" pairs split by "|". The base is what the draw is taken modulo,
// and the roll is the result wanted from it.
struct RollCase {
    const char* items;
    int dropType;
    int base;
    int roll;
    std::vector<int> dropped;
};

TEST(DropRollTest, RollPicksByRunningSumOrRollsEachItem)
{
    // Type 2 cases hold one item, so the one draw is the seeded one.
    const RollCase cases[] = {
        {"5001;30|5002;70", 1, 100, 29, {5001}},
        {"5001;30|5002;70", 1, 100, 30, {5002}},
        {"5001;30|5002;70", 1, 200, 150, {}},
        {"0;50|5002;50", 1, 100, 49, {}},
        {"0;50|5002;50", 1, 100, 50, {5002}},
        {"5001;30", 2, 100, 50, {}},
        {"5002;70", 2, 100, 50, {5002}},
        {"0;70", 2, 100, 10, {0}},
        {"5001;30", 3, 100, 0, {}},
    };
    qvtest::Rows rows = {note(), note()};
    for (size_t i = 0; i < std::size(cases); ++i) {
        rows.push_back({"g" + std::to_string(i), "", "5", "30;80", std::to_string(cases[i].dropType),
                        cases[i].items, std::to_string(cases[i].base)});
    }
    qvtest::DataPackage package({tableSql("drop_group", kDropColumns, rows)});
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].items + std::string(" roll ") + std::to_string(cases[i].roll));
        VZDropData* drop = VZDropData::create();
        drop->initWithID("g" + std::to_string(i), false);
        // Both ends come from the first number of "30;80".
        EXPECT_EQ(drop->getCopperMin(), 30);
        EXPECT_EQ(drop->getCopperMax(), 30);
        // Seeding comes after loading and directly before the roll, as another draw in between
        // would use up the wanted value.
        seedForRoll(cases[i].roll, cases[i].base);
        EXPECT_EQ(drop->randomItems(), cases[i].dropped);
    }
}

// After its draw a roll reseeds the generator with the clock's seconds plus the roll; the seconds
// are the engine's clock, so a battle that fixes the clock repeats its rolls.
TEST(DropRollTest, ReseedAfterARollTakesTheEngineClock)
{
    qvtest::DataPackage package({tableSql("drop_group", kDropColumns,
                                          {note(), note(), {"g", "", "5", "30", "1", "5001;30|5002;70", "100"}})});
    VZDropData* drop = VZDropData::create();
    drop->initWithID("g", false);
    // The time is in milliseconds; the 900 are cut off, so the seed is built from 1700000000
    // seconds.
    engine::Clock::useManualTime(1700000000900);
    for (int roll : {29, 64}) {
        SCOPED_TRACE(roll);
        seedForRoll(roll, 100);
        drop->randomItems();
        // This draw has to be taken before the generator is seeded again for the comparison: equal
        // first draws show that the roll left the seed 1700000000 + roll behind.
        const long next = lrand48();
        srand48(1700000000L + roll);
        EXPECT_EQ(next, lrand48());
    }
    // The fixed time is set on the class and would otherwise reach later tests.
    engine::Clock::useSystemTime();
}

TEST(DropRollTest, ItemTextsDefaultsAndHeroCopySoul)
{
    qvtest::DataPackage package({
        tableSql("drop_group", kDropColumns,
                 {note(), note(), {"a", "", "7", "15", "1", "0", "100"},
                  {"b", "", "7", "15", "1", "5465;40|301;25", "100"},
                  {"x' or '1'='1", "", "99", "99", "1", "", "1"}}),
        tableSql("Consume", {"InstantiateID", "ID", "Name", "Star", "SoulID", "SoulNum", "StarID",
                             "StarNum", "CoinID", "CoinNum", "GemID", "GemNum"},
                 {std::vector<std::string>(12, "note"), std::vector<std::string>(12, "note"),
                  {"1", "1002", "", "1", "201", "10", "", "", "", "", "", ""}}),
    });
    // An item text of "0" means no items at all, and the total stays at 10 although the row's base
    // is 100.
    VZDropData* none = VZDropData::create();
    none->initWithID("a", false);
    EXPECT_EQ(none->getArrayDropItems()->count(), 0u);
    EXPECT_EQ(none->getTotalProb(), 10);
    EXPECT_TRUE(none->randomItems().empty());

    // An id without a row leaves the record with usable defaults, and rolling on it drops nothing.
    VZDropData* missing = VZDropData::create();
    missing->initWithID("nothing", false);
    EXPECT_EQ(missing->getDropType(), 1);
    EXPECT_EQ(missing->getProbBase(), 10);
    EXPECT_EQ(missing->getExp(), 1);
    EXPECT_TRUE(missing->randomItems().empty());

    // A peer's id is a value, never part of the statement.
    VZDropData* quoted = VZDropData::create();
    quoted->initWithID("x' or '1'='1", false);
    EXPECT_EQ(quoted->getExp(), 99);
    VZDropData* injected = VZDropData::create();
    injected->initWithID("zz' or '1'='1", false);
    EXPECT_EQ(injected->getExp(), 1);

    // The role id is set before loading because the record looks up the soul while it is read:
    // role 1002 has soul 201, which replaces the first item's id 5465. The total of 75 equals 40 +
    // 25 on top of the 10 of an empty record, and the item text itself stays as written.
    DataManager::shareDataManager()->setHeroCopyRoleId("1002");
    VZDropData* soul = VZDropData::create();
    soul->initWithID("b", true);
    ASSERT_EQ(soul->getArrayDropItems()->count(), 2u);
    EXPECT_EQ(static_cast<VZDropItemData*>(soul->getArrayDropItems()->objectAtIndex(0))->getItemID(), 201);
    EXPECT_EQ(soul->getTotalProb(), 75);
    EXPECT_EQ(soul->getItems(), "5465;40|301;25");

    // Role 1009 has no Consume row, so the first item keeps its own id.
    DataManager::shareDataManager()->setHeroCopyRoleId("1009");
    VZDropData* fallback = VZDropData::create();
    fallback->initWithID("b", true);
    EXPECT_EQ(static_cast<VZDropItemData*>(fallback->getArrayDropItems()->objectAtIndex(0))->getItemID(), 5465);
}

TEST(DropRollTest, TowerRecordsReadLevelAndScoreOnlyWhenARowExists)
{
    HookConnections::connectModes();
    qvtest::DataPackage package({
        tableSql("endless_tower_group", {"id", "monsterLevel", "exp"},
                 {{"note", "", ""}, {"note", "", ""}, {"5001_2", "6", "30"}}),
    });
    // The row id is joined from the mission and the kind, "5001" and 2 giving "5001_2". Kind 3 has
    // no row, and with 4 as the last argument the same id and kind find nothing in this package;
    // both answer false.
    VZDropData* elite = VZDropData::create();
    EXPECT_TRUE(elite->initWithEndless("5001", 2, 5));
    EXPECT_EQ(elite->getID(), "5001_2");
    EXPECT_EQ(elite->getMonsterLevel(), 6);
    EXPECT_EQ(elite->getExp(), 30);
    VZDropData* boss = VZDropData::create();
    EXPECT_FALSE(boss->initWithEndless("5001", 3, 5));
    VZDropData* noTable = VZDropData::create();
    EXPECT_FALSE(noTable->initWithEndless("5001", 2, 4));
}

} // namespace
