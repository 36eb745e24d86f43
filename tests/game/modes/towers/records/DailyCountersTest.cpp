/*
 * Checks the counters that limit how often a mode can be played or bought per day. An answer
 * carries a key, a stored time, the current time and a value; applying it compares the two days,
 * writes either the stored or the reset value to UserDefault and posts an event. For a tower's
 * play counter, a new day can also clear the saved floor and heroes. The tests drive that path
 * directly and once through the host facade, then read back the counter, the posts and the save
 * tables.
 */
#include "tests/game/modes/towers/records/ModesFixture.h"

#include "engine/storage/UserDefault.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessGameNumber.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/modes/towers/records/NewEndlessData.h"

namespace {

using modestest::ModesFixture;

const long long kDay = 86400;
const long long kMonday = 1772409600; // 2026-03-02 00:00:00 UTC, day 20514

// The fallback of -1000 differs from the values written in these tests, so reading it back means
// that the key was never stored.
int counter(const char* key)
{
    return engine::UserDefault::getInstance()->getIntegerForKey(key, -1000);
}

class DailyCountersTest : public ModesFixture {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first: it creates the listener node that listen() registers.
        ModesFixture::SetUp();
        listen("INT_QUERY_EVENT_BACK");
    }

    // The run of the endless tower: an open floor and a dead hero.
    void startRun(bool allDead)
    {
        EndlessFloorUserData* floors = getEndlessFloorUserData(kEndlessMode);
        ASSERT_TRUE(floors->openFloor(getEndlessFloorData(kEndlessMode)->getFloor(0), {{"5001", 0}}));
        EndlessRoleUserData* heroes = getEndlessRoleUserData(kEndlessMode);
        // Hero 1002 is dead in both variants, so 1003 alone decides whether the run is lost: dead
        // with 0 life, or alive with 50.
        ASSERT_TRUE(heroes->saveHero({"1002", kEndlessHeroDead, kEndlessHeroInLineUp, 0}));
        ASSERT_TRUE(heroes->saveHero({"1003", allDead ? kEndlessHeroDead : kEndlessHeroAlive, kEndlessHeroInLineUp,
                                      allDead ? 0 : 50}));
    }
};

TEST_F(DailyCountersTest, TheTableNamesSixCountersAndEachTowersPair)
{
    // One row is used for several lookups, so the fields checked after a call are those of the
    // latest successful one.
    EndlessGameNumber row;
    ASSERT_TRUE(getEndlessGameNumber("gameTowerBuyNum", row));
    EXPECT_EQ(row.startValue, 0);
    EXPECT_EQ(row.resetValue, 5);
    EXPECT_EQ(row.missionMode, 5);
    ASSERT_TRUE(getEndlessGameNumber("gamePlayNum", row));
    EXPECT_EQ(row.nextKey, "gamePlayBuyNum");
    EXPECT_FALSE(getEndlessGameNumber("gameArenaNum", row));
    // Modes 5 and 6 each have a play key and a buy key; another mode such as 7 gives a null
    // pointer.
    EXPECT_EQ(getEndlessGameNumberKey(6)->playKey, "gameSeasonNum");
    EXPECT_EQ(getEndlessGameNumberKey(5)->buyKey, "gameTowerBuyNum");
    EXPECT_EQ(getEndlessGameNumberKey(7), nullptr);
}

// Same day: the stored value, never above the reset value; a new day (whole days since the epoch):
// the reset value.
TEST_F(DailyCountersTest, HostAnswersRestoreOnANewDayAndCapTheStoredValue)
{
    struct Case {
        const char* key;
        long long stored;
        long long now;
        const char* value;
        int expected;
    };
    // Whole days are compared, not elapsed seconds. One minute before to one minute after midnight
    // is a new day after only 120 seconds, whereas 00:01 to 23:59 stays the same day. An empty
    // value counts as the reset value, and a stored day that lies after the current one restores
    // the counter too, as the last case shows.
    const Case cases[] = {
        {"gameTowerBuyNum", kMonday + 3600, kMonday + 7200, "3", 3},
        {"gameTowerBuyNum", kMonday + 3600, kMonday + 7200, "9", 5},
        {"gameTowerBuyNum", kMonday + 3600, kMonday + 7200, "", 5},
        {"gameTowerNum", kMonday - 60, kMonday + 60, "0", 1},
        {"gameTowerNum", kMonday + 60, kMonday + kDay - 60, "0", 0},
        {"gameSeasonBuyNum", kMonday, kMonday + 3 * kDay, "1", 5},
        {"gamePlayNum", kMonday + kDay, kMonday, "2", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        // Cleared for each case, so the check below proves exactly one post per answer.
        m_posts.clear();
        ASSERT_TRUE(applyEndlessGameNumber(c.key, c.stored, c.now, c.value));
        EXPECT_EQ(counter(c.key), c.expected);
        EXPECT_EQ(m_posts, std::vector<std::string>{"INT_QUERY_EVENT_BACK:" + std::string(c.key)});
    }
    m_posts.clear();
    // A key without a table row is rejected before anything happens: no counter is written and no
    // event is posted, even though the day changed.
    EXPECT_FALSE(applyEndlessGameNumber("gameArenaNum", kMonday, kMonday + kDay, "1"));
    EXPECT_EQ(counter("gameArenaNum"), -1000);
    EXPECT_TRUE(m_posts.empty());
    finishEndlessGameNumber("gameTowerNum");
    EXPECT_EQ(counter("gameTowerNum"), 0);
}

// A new day ends the run whose heroes are all dead, and keeps one with a living hero.
TEST_F(DailyCountersTest, ANewDayClearsARunWhoseHeroesAreAllDead)
{
    // With 1003 still alive, a new day restores the counter but must leave the floor and the hero
    // rows in place.
    startRun(false);
    ASSERT_TRUE(applyEndlessGameNumber("gameTowerNum", kMonday, kMonday + kDay, "0"));
    EXPECT_EQ(getEndlessFloorUserData(kEndlessMode)->getData().missions.size(), 1u);
    EXPECT_FALSE(rows("endless_role").empty());
    startRun(true);
    // The heroes are all dead and the day is new, yet this key is the buy counter. The play
    // counter applied next, with the same times, is what clears both tables and the floor held in
    // memory.
    ASSERT_TRUE(applyEndlessGameNumber("gameTowerBuyNum", kMonday, kMonday + kDay, "0"));
    EXPECT_FALSE(rows("endless_role").empty()) << "a buy counter never clears the run";
    ASSERT_TRUE(applyEndlessGameNumber("gameTowerNum", kMonday, kMonday + kDay, "0"));
    EXPECT_EQ(counter("gameTowerNum"), 1);
    EXPECT_TRUE(rows("endless_role").empty());
    EXPECT_TRUE(rows("endless_floor").empty());
    EXPECT_TRUE(getEndlessFloorUserData(kEndlessMode)->getData().missions.empty());
}

TEST_F(DailyCountersTest, TheResetIntervalComesFromTheTowersDataFile)
{
    // With an interval of 2, a difference of one day is too small and keeps the stored 2; a
    // difference of two days reaches it and gives the reset value 5.
    overrideDataFile("data/endlessTower.txt", R"({"timeInterval": {"Interval": "2"}})");
    ASSERT_TRUE(applyEndlessGameNumber("gameTowerBuyNum", kMonday, kMonday + kDay, "2"));
    EXPECT_EQ(counter("gameTowerBuyNum"), 2) << "one day back keeps the counter";
    ASSERT_TRUE(applyEndlessGameNumber("gameTowerBuyNum", kMonday, kMonday + 2 * kDay, "2"));
    EXPECT_EQ(counter("gameTowerBuyNum"), 5);
    ASSERT_TRUE(applyEndlessGameNumber("gamePlayNum", kMonday, kMonday + kDay, "1"));
    EXPECT_EQ(counter("gamePlayNum"), 3) << "mode 3 has no floors: interval 1";
}

TEST_F(DailyCountersTest, BoughtRunsArePricedFromTheAmountList)
{
    overrideDataFile("data/endlessTower.txt", R"({"Amount": ["10", "20", "50"]})");
    EXPECT_EQ(getEndlessTowerBuyMax(5), 3);
    struct Case {
        int n;
        int price;
    };
    // The number of runs already bought is the index into the list, held within its ends: 7 gives
    // the last price, 50, and -1 the first, 10.
    for (const Case& c : {Case{0, 10}, Case{1, 20}, Case{2, 50}, Case{7, 50}, Case{-1, 10}}) {
        EXPECT_EQ(getEndlessTowerBuyNumber(c.n, 5), c.price) << c.n;
    }
    EXPECT_EQ(getEndlessTowerBuyMax(6), 5) << "the sample season file";
    EXPECT_EQ(getEndlessTowerBuyNumber(1, 6), 200);
    // Two kinds of missing prices differ. A readable file without "Amount" allows 0 purchases,
    // while an unreadable file falls back to 5; the price is 200 in both cases.
    overrideDataFile("data/endlessTower.txt", R"({"timeInterval": {}})");
    EXPECT_EQ(getEndlessTowerBuyMax(5), 0);
    EXPECT_EQ(getEndlessTowerBuyNumber(0, 5), 200);
    overrideDataFile("data/endlessTower.txt", "{ not json");
    EXPECT_EQ(getEndlessTowerBuyMax(5), 5);
    EXPECT_EQ(getEndlessTowerBuyNumber(0, 5), 200);
    EXPECT_EQ(getEndlessTowerBuyMax(7), 5);
}

// The host facade hands a counter record on only when it has its six fields and whole times.
TEST_F(DailyCountersTest, TheFacadeIgnoresShortOrMalformedRecords)
{
    HookConnections::connectModes();
    const std::string now = std::to_string(kMonday + 100);
    // In turn: five fields only, an empty record, the text "null" as value, a time that is no
    // number, and a negative time. None may write the counter or post.
    for (const std::string& record :
         {std::string("1;2;;;gameTowerBuyNum"), std::string(""), now + ";" + now + ";;;gameTowerBuyNum;null",
          "x;" + now + ";;;gameTowerBuyNum;2", now + ";-5;;;gameTowerBuyNum;2"}) {
        SCOPED_TRACE(record);
        // Keeps whatever the rejected record logs out of the test output; the captured text is
        // dropped on purpose.
        testing::internal::CaptureStderr();
        InterfaceManager::qureyEventToCpp(record);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(counter("gameTowerBuyNum"), -1000);
        EXPECT_TRUE(m_posts.empty());
    }
    // Both times are equal, so this is the same day and the value 2 is stored as sent.
    InterfaceManager::qureyEventToCpp(now + ";" + now + ";;;gameTowerBuyNum;2");
    EXPECT_EQ(counter("gameTowerBuyNum"), 2);
    EXPECT_EQ(m_posts, std::vector<std::string>{"INT_QUERY_EVENT_BACK:gameTowerBuyNum"});
}

} // namespace
