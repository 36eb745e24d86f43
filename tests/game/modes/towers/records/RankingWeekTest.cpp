/*
 * Checks the weekly ranking: where a week begins in local time, how long it still runs, when a
 * reward is due, which leaderboard answer is accepted and what a rank earns. Times are passed in
 * as seconds since the epoch, so no test waits for or depends on the real clock, but the results
 * do depend on the process time zone, which the tests set first. The shared ranking object keeps
 * the last time it was given and the last claim, so updateTime() has to come before a claim or a
 * question about the reward. The reward amounts come from a data file that some tests replace.
 */
#include "tests/game/modes/towers/records/ModesFixture.h"

#include "game/common/JsonCodec.h"
#include "game/modes/towers/records/RankingWeekData.h"
#include "game/modes/towers/records/TowerWeekData.h"

#include <cstdlib>
#include <ctime>

namespace {

using modestest::ModesFixture;

const long long kHour = 3600;
const long long kDay = 86400;
const long long kThursdayUtc = 1772668800; // 2026-03-05 00:00:00 UTC, a Thursday

// POSIX zone texts count hours west of UTC, so "CST-8" lies 8 hours east. tzset() makes the C
// library read the variable again. The setting outlives the test, so a test that relies on local
// midnight has to choose its own zone.
void useZone(const char* zone)
{
    setenv("TZ", zone, 1);
    tzset();
}

// A local time of 2026-03-05 (Thursday) plus days and hours in the zone (hours east of UTC).
long long local(int eastHours, long long days, long long hours, long long minutes = 0)
{
    // The offset is subtracted because an eastern zone reaches its midnight earlier: for 8 hours
    // east, Thursday 00:00 is kThursdayUtc - 28800, which is Wednesday 16:00 UTC. Days may be
    // negative to reach back before that Thursday.
    return kThursdayUtc - eastHours * kHour + days * kDay + hours * kHour + minutes * 60;
}

class RankingWeekTest : public ModesFixture {
protected:
    RankingWeekData* week() { return RankingWeekData::sharedManager(); }
};

// With the default week day 4 a week runs from Friday 00:00 to Thursday 23:59:59 local time.
TEST_F(RankingWeekTest, WeeksStartAtLocalMidnightAfterTheWeekDay)
{
    struct Zone {
        const char* tz;
        int east;
    };
    for (const Zone& zone : {Zone{"UTC0", 0}, Zone{"CST-8", 8}}) {
        SCOPED_TRACE(zone.tz);
        useZone(zone.tz);
        struct Case {
            long long t;
            long long boundary;
        };
        // Saturday noon belongs to the week that began on Friday; Friday 00:00:00 is already its
        // own boundary; one second before it, Thursday 23:59:59 still belongs to the Friday six
        // days earlier. The last case is the final minute of the following Thursday.
        const Case cases[] = {
            {local(zone.east, 2, 12), local(zone.east, 1, 0)},
            {local(zone.east, 1, 0), local(zone.east, 1, 0)},
            {local(zone.east, 0, 23, 59) + 59, local(zone.east, -6, 0)},
            {local(zone.east, 7, 23, 59), local(zone.east, 1, 0)},
        };
        for (const Case& c : cases) {
            long long boundary = 0;
            ASSERT_TRUE(RankingWeekData::getRankingWeek(c.t, 4, boundary));
            EXPECT_EQ(boundary, c.boundary) << c.t;
        }
        long long start = 0;
        long long end = 0;
        // The range returned is the last completed week, not the running one: asked on Saturday 7
        // March, it ends on Thursday 5 March at 23:59:59 and starts on Friday 27 February at
        // 00:00.
        ASSERT_TRUE(week()->getRankingNow(local(zone.east, 2, 12), start, end));
        EXPECT_EQ(end, local(zone.east, 1, 0) - 1);
        EXPECT_EQ(start, local(zone.east, 1, 0) - 7 * kDay);
    }
}

TEST_F(RankingWeekTest, TheCountdownBorrowsTheHourOnTheLastDay)
{
    for (int east : {0, 8}) {
        useZone(east == 0 ? "UTC0" : "CST-8");
        struct Case {
            long long t;
            int day;
            int hour;
            int min;
        };
        // Hours and minutes are filled only on the last day. On Friday at 10:00 there are 6 days
        // and 14 hours left, and the result is 6, 0, 0. On Thursday at 22:01 it is 0, 1, 59: the
        // started hour is taken off and the minutes count up to 60. At Thursday 00:00 the hour is
        // 24, not one more day.
        const Case cases[] = {
            {local(east, 0, 23, 30), 0, 0, 30},
            {local(east, 0, 22), 0, 2, 0},
            {local(east, 0, 22, 1), 0, 1, 59},
            {local(east, 0, 0), 0, 24, 0},
            {local(east, 1, 10), 6, 0, 0},
            {local(east, -1, 10), 1, 0, 0},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(east) + ": " + std::to_string(c.t));
            ASSERT_TRUE(week()->updateWeekTime(c.t, 4));
            EXPECT_EQ(week()->getDay(), c.day);
            EXPECT_EQ(week()->getHour(), c.hour);
            EXPECT_EQ(week()->getMin(), c.min);
        }
    }
}

// A reward is due once the week of the last claim has ended.
TEST_F(RankingWeekTest, ARewardIsDueOncePerCompletedWeek)
{
    useZone("CST-8");
    const long long saturday = local(8, 2, 15);
    week()->updateTime(saturday);
    EXPECT_TRUE(week()->getHasReward()) << "never claimed";
    // A claim uses the time last passed to updateTime(), and that is the value saved as text in
    // the user's data.
    week()->receiveRankingWeek();
    EXPECT_FALSE(week()->getHasReward());
    EXPECT_EQ(m_save->getSqlResult("ranking_week_time"), std::to_string(saturday));
    week()->updateTime(saturday + 3 * kHour);
    EXPECT_FALSE(week()->getHasReward());
    // Seven days later the last completed week runs from Friday 6 to Thursday 12 March; the claim
    // of Saturday 7 March lies within it, so a new reward is due.
    week()->updateTime(saturday + 7 * kDay);
    EXPECT_TRUE(week()->getHasReward()) << "the claim lies inside the week that ended";
    week()->receiveRankingWeek();
    week()->updateTime(saturday + 7 * kDay + kHour);
    EXPECT_FALSE(week()->getHasReward());

    // Friday 13 March 00:00 local time, the first second of a week. The week before ended one
    // second earlier, so on Sunday the claim counts as later than that week and nothing is due.
    const long long friday = local(8, 8, 0);
    week()->updateTime(friday);
    week()->receiveRankingWeek();
    week()->updateTime(friday + 2 * kDay);
    EXPECT_FALSE(week()->getHasReward()) << "a claim at the boundary second is after the last week";
}

TEST_F(RankingWeekTest, OnlyLastWeeksFriendsListIsTaken)
{
    // Builds an answer in which the two result fields are JSON texts inside a dictionary, so both
    // can be broken one at a time.
    auto answer = [](int type, int classd, int index, const char* own, const char* rows) {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::Integer::create(type), "lboard_type");
        payload->setObject(engine::Integer::create(classd), "classd");
        payload->setObject(engine::Integer::create(index), "time_index");
        payload->setObject(engine::String::create(own), "result1");
        payload->setObject(engine::String::create(rows), "result2");
        return payload;
    };
    const char* own = R"({"NumId": 3, "Name": "me"})";
    const char* rows = R"([{"NumId": 1}, {"NumId": 2}, {"NumId": 3}])";
    int rank = 0;
    EXPECT_FALSE(week()->getMyRank(rank));
    // Each answer differs from the accepted one (type 2, class 3, time index 1) in a single point:
    // the type, the class, the index, an own entry that is an array, or rows that do not parse.
    // None of them may count as received data.
    EXPECT_FALSE(week()->getRankingDataCallBack(answer(3, 3, 1, own, rows)));
    EXPECT_FALSE(week()->getRankingDataCallBack(answer(2, 1, 1, own, rows)));
    EXPECT_FALSE(week()->getRankingDataCallBack(answer(2, 3, 0, own, rows)));
    EXPECT_FALSE(week()->getRankingDataCallBack(answer(2, 3, 1, "[1]", rows)));
    EXPECT_FALSE(week()->getRankingDataCallBack(answer(2, 3, 1, own, "{oops")));
    EXPECT_FALSE(week()->getRankingDataCallBack(nullptr));
    ASSERT_TRUE(week()->getRankingDataCallBack(answer(2, 3, 1, own, rows)));
    ASSERT_TRUE(week()->getMyRank(rank));
    EXPECT_EQ(rank, 3);
    int count = 0;
    ASSERT_TRUE(week()->getRankings(count));
    EXPECT_EQ(count, 3);
}

// Element k of "Endless_Reward" for lists of k rows, the last for longer ones; the rank's piece of
// its coins, the last piece for ranks beyond them.
TEST_F(RankingWeekTest, WeekRewardsByListSizeAndRank)
{
    struct Case {
        int rank;
        int count;
        const char* coins;
    };
    // For rank 7 in a list of 5 the rank is first lowered to 5. For 12 rows, longer than the table
    // provides for, the last element applies, which pays 3000 for rank 2 and its last piece, 1000,
    // for rank 9.
    for (const Case& c : {Case{1, 1, "1000"}, Case{2, 3, "2000"}, Case{7, 5, "1000"}, Case{2, 12, "3000"},
                          Case{9, 12, "1000"}}) {
        SCOPED_TRACE(std::to_string(c.rank) + " of " + std::to_string(c.count));
        const TowerWeekData* reward = TowerWeekData::create(c.rank, c.count);
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->getWeekRewardData(), c.coins);
    }
    EXPECT_EQ(TowerWeekData::create(7, 5)->getRank(), 5);
    // Ranks and list sizes below 1 have no reward, and create() returns a null pointer; the coins
    // field is unused in these cases.
    for (const Case& c : {Case{1, 0, ""}, Case{0, 3, ""}, Case{-1, 3, ""}, Case{1, -2, ""}}) {
        EXPECT_EQ(TowerWeekData::create(c.rank, c.count), nullptr) << c.rank << " of " << c.count;
    }
    // The file is replaced after earlier lookups, so create() has to see the new content. With
    // three elements, a list of 5 uses the third, and rank 7 ends at its last piece, "10".
    overrideDataFile("data/endlessTower.txt", R"({"Endless_Reward": [
        {"amount": "1", "rankRewards": "10"}, {"amount": "2", "rankRewards": "20;10"},
        {"amount": "3", "rankRewards": "30;20;10"}]})");
    EXPECT_EQ(TowerWeekData::create(7, 5)->getWeekRewardData(), "10");
    EXPECT_EQ(TowerWeekData::create(1, 5)->getAmount(), "3");
    overrideDataFile("data/endlessTower.txt", R"({"Endless_Reward": []})");
    EXPECT_EQ(TowerWeekData::create(1, 1), nullptr);
}

} // namespace
