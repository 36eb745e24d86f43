/*
 * Checks the season side of the towers: reading the schedule and award rows, and the chest keys
 * that refill with time. The key tests work on the one shared SeasonKeyData, which takes the
 * current time from DataManager's server clock or from the argument of checkSaveTime. A key change
 * moves three things together: the count, the start of the refill period and the remaining
 * seconds. The tests read these back from the manager, from the season_key save table and from the
 * posted events. Times are whole seconds counted from kT.
 */
#include "tests/game/modes/towers/records/ModesFixture.h"

#include "game/common/VZLanguage.h"
#include "game/modes/towers/records/SeasonAwardItem.h"
#include "game/modes/towers/records/SeasonData.h"
#include "game/modes/towers/records/SeasonKeyData.h"

#include <cstdlib>
#include <ctime>

namespace {

using modestest::ModesFixture;

const long long kT = 1772409600; // 2026-03-02 00:00:00 UTC

class SeasonTest : public ModesFixture {
protected:
    // The zone is pinned before the base SetUp because schedule dates carry no zone; with another
    // zone, 2026-03-01 00:00:00 would not come out as kT - 86400. From listen on, key events land
    // in m_posts as the event name, a colon and the reason number.
    void SetUp() override
    {
        setenv("TZ", "UTC0", 1);
        tzset();
        ModesFixture::SetUp();
        m_keys = SeasonKeyData::sharedManager();
        listen("EVENT_SEASON_KEY_CHANGE");
    }

    // Sets the time and the flag together: without the flag, resetKeyFinish refuses to run.
    void serverTime(long long now)
    {
        DataManager::shareDataManager()->setServerTime(static_cast<double>(now));
        DataManager::shareDataManager()->setHasServerTime(true);
    }

    // Reads the saved text of one key straight from the table, so a test sees what was written and
    // not what the manager holds in memory. A missing row gives an empty string; a failed query
    // fails the test.
    std::string stored(const std::string& key)
    {
        EndlessSaveTable::Rows found;
        EXPECT_TRUE(EndlessSaveTable("season_key", {"column1", "column2"}).selectKey(key, found));
        return found.empty() ? std::string() : found[0][1];
    }

    SeasonKeyData* m_keys = nullptr;
};

TEST_F(SeasonTest, TheScheduleFindsTheRunningSeasonAndTheNextOne)
{
    SeasonData schedule;
    // The doubled semicolon leaves an empty entry between the two seasons, and it is skipped: two
    // items result, not three.
    ASSERT_TRUE(schedule.init("1,2026-03-01 00:00:00,2026-03-31 23:59:59;;2,2026-04-01 00:00:00,2026-04-30 23:59:59;"));
    ASSERT_EQ(schedule.getItems().size(), 2u);
    EXPECT_EQ(schedule.getItems()[0].startTime, kT - 86400);
    SeasonDataItem current;
    SeasonDataItem next;
    ASSERT_TRUE(schedule.getSeasonNow(kT, current, next));
    EXPECT_EQ(current.id, 1);
    EXPECT_EQ(next.id, 2);
    EXPECT_EQ(current.getStartDate(), "2026-03-01");
    EXPECT_EQ(SeasonData::getItemNow().id, 1);
    SeasonDataItem last;
    SeasonDataItem none;
    // 40 days after 2 March is 11 April, inside season 2. No season follows it, so the next item
    // keeps id -1 while the call still succeeds. 90 days after is 31 May, past both seasons, and
    // the call fails.
    ASSERT_TRUE(schedule.getSeasonNow(kT + 40 * 86400, last, none));
    EXPECT_EQ(last.id, 2);
    EXPECT_EQ(none.id, -1);
    EXPECT_FALSE(schedule.getSeasonNow(kT + 90 * 86400, last, none));

    // The second entry lacks its end date, so init reports failure. The list is replaced, not
    // extended: it held two items before and holds one now.
    EXPECT_FALSE(schedule.init("1,2026-03-01 00:00:00,2026-03-31 23:59:59;2,2026-04-01 00:00:00"));
    EXPECT_EQ(schedule.getItems().size(), 1u) << "the complete first entry stays";
    EXPECT_FALSE(schedule.init(""));

    SeasonAwardItem award;
    // Spaces around the cells are trimmed. The first cell stays text, the other two become
    // numbers, and a row of two cells is refused.
    ASSERT_TRUE(award.init(1, " 1002 , 5 ,7 "));
    EXPECT_EQ(award.first, "1002");
    EXPECT_EQ(award.second, 5);
    EXPECT_EQ(award.third, 7);
    EXPECT_FALSE(SeasonAwardItem().init(2, "1,2"));
}

TEST_F(SeasonTest, ANewPlayerHoldsEveryKeyAndSpendingStartsTheRefill)
{
    EXPECT_EQ(m_keys->getKeyMax(), 10);
    EXPECT_EQ(m_keys->getKeyCost(), 10);
    EXPECT_EQ(m_keys->getChestMax(), 50);
    EXPECT_EQ(m_keys->getRefillPeriod(), 3599);
    EXPECT_EQ(m_keys->getTotalKeyCount(), 10);
    EXPECT_TRUE(m_keys->hasFullKey());
    // With the keys full there is nothing to refill, so passing a time does not start a period.
    m_keys->checkSaveTime(kT);
    EXPECT_EQ(m_keys->getSaveTime(), SeasonKeyData::kNoRefill);

    // The server time has to be set before the spend, because the refill period starts at that
    // moment.
    serverTime(kT);
    // Going from 10 to 9 leaves the full state and starts a period of 3599 s. The last argument
    // asks for the event, which carries reason 3 for a spend; with false, as further down, the
    // change is silent.
    ASSERT_TRUE(m_keys->saveKeyCount(9, kSaveKeySpend, true));
    EXPECT_EQ(m_keys->getSaveTime(), kT);
    EXPECT_EQ(m_keys->getRemainTime(), 3599.0);
    EXPECT_EQ(stored("SEASON_CHEST_TIME"), "1772409600") << "whole seconds, exactly";
    EXPECT_EQ(stored("SEASON_CHEST_LAST"), "3599");
    EXPECT_EQ(m_posts, std::vector<std::string>{"EVENT_SEASON_KEY_CHANGE:3"});
    ASSERT_TRUE(m_keys->saveKeyCount(8, kSaveKeySpend, false));
    EXPECT_EQ(m_keys->getSaveTime(), kT) << "a running refill keeps its start";
}

// Keys earned since the refill period started: elapsed / (refill time - 1).
TEST_F(SeasonTest, ServerTimesCreditTheKeysEarned)
{
    struct Case {
        int count;
        long long elapsed;
        int countAfter;
        long long saveAfter;
        double remainAfter;
    };
    // With 5 keys and 4000 s elapsed, 4000 / 3599 gives 1 key. The start moves on by 3599, not to
    // the current time, so the 401 s left over still count and 3599 - 401 = 3198 remain. With 8
    // keys and 7200 s, 2 keys reach the maximum of 10, so the refill stops and the remaining time
    // goes back to the full period.
    const Case cases[] = {
        {8, 7200, 10, SeasonKeyData::kNoRefill, 3599},
        {5, 4000, 6, kT + 3599, 3198},
        {5, 1000, 5, kT, 2599},
        {5, 3 * 3599 + 5, 8, kT + 3 * 3599, 3594},
        {5, 0, 5, kT, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " +" + std::to_string(c.elapsed));
        ASSERT_TRUE(m_keys->saveKeyCount(c.count, kSaveKeyBuy, false));
        m_keys->setSaveTime(kT);
        // -1 is a marker no calculation here produces: in the row with 0 s elapsed it must
        // survive, showing that the call left the remaining time alone.
        m_keys->setRemainTime(-1);
        m_posts.clear();
        m_keys->checkSaveTime(kT + c.elapsed);
        EXPECT_EQ(m_keys->getTotalKeyCount(), c.countAfter);
        EXPECT_EQ(m_keys->getSaveTime(), c.saveAfter);
        EXPECT_EQ(m_keys->getRemainTime(), c.remainAfter);
        EXPECT_EQ(m_posts.size(), c.countAfter > c.count ? 1u : 0u);
    }
    // This is the start written by the fourth row. The fifth sets the start back to kT in memory,
    // but with no time elapsed nothing is saved.
    EXPECT_EQ(stored("SEASON_CHEST_TIME"), std::to_string(kT + 3 * 3599));
}

TEST_F(SeasonTest, TheBagScreensCountdownAddsOneKey)
{
    ASSERT_TRUE(m_keys->saveKeyCount(5, kSaveKeyBuy, false));
    EXPECT_FALSE(m_keys->resetKeyFinish()) << "no server time";
    serverTime(kT + 50);
    // Unlike checkSaveTime, this adds exactly one key whatever the elapsed time, and restarts the
    // period at the server time.
    ASSERT_TRUE(m_keys->resetKeyFinish());
    EXPECT_EQ(m_keys->getTotalKeyCount(), 6);
    EXPECT_EQ(m_keys->getSaveTime(), kT + 50);
    // 9 + 1 reaches the maximum, so this time the refill ends instead of restarting.
    ASSERT_TRUE(m_keys->saveKeyCount(9, kSaveKeyBuy, false));
    ASSERT_TRUE(m_keys->resetKeyFinish());
    EXPECT_EQ(m_keys->getTotalKeyCount(), 10);
    EXPECT_EQ(m_keys->getSaveTime(), SeasonKeyData::kNoRefill);
    // Two posts for two finished countdowns: the refused call and the silent saveKeyCount calls
    // add none.
    EXPECT_EQ(m_posts, (std::vector<std::string>{"EVENT_SEASON_KEY_CHANGE:2", "EVENT_SEASON_KEY_CHANGE:2"}));
}

// A refill time under 2 s would make the period 0 or less; the default period is taken instead.
TEST_F(SeasonTest, ARefillTimeUnderTwoSecondsTakesTheDefaultPeriod)
{
    overrideDataFile("data/seasonTower.txt", R"({"chest_key": {"time": "1", "max": "3", "cost": "7"}})");
    // The warning is written while the period is read, so the capture must start before that call.
    testing::internal::CaptureStderr();
    EXPECT_EQ(m_keys->getRefillPeriod(), 3599);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("too short"), std::string::npos);
    EXPECT_EQ(m_keys->getKeyMax(), 3);
    EXPECT_EQ(m_keys->getKeyCost(), 7);
    ASSERT_TRUE(m_keys->saveKeyCount(1, kSaveKeyBuy, false));
    m_keys->setSaveTime(kT);
    // 3600 / 3599 gives 1 key with 1 s left over, hence 3598 s remaining. The count of 2 stays
    // below this file's maximum of 3, so the refill goes on.
    m_keys->checkSaveTime(kT + 3600);
    EXPECT_EQ(m_keys->getTotalKeyCount(), 2);
    EXPECT_EQ(m_keys->getRemainTime(), 3598.0);
}

TEST_F(SeasonTest, SeasonItemsAndChestsAreKnownByTheirIdRanges)
{
    for (int id : {8000, 8500, 8999}) {
        EXPECT_TRUE(isSeasonChest(id)) << id;
    }
    for (int id : {7999, 9000, 5001}) {
        EXPECT_FALSE(isSeasonChest(id)) << id;
    }
    ASSERT_TRUE(m_keys->setCurrentSeason(3));
    EXPECT_EQ(m_keys->getCurrentSeason(), 3);
    // Season 3 owns the ids 10300 to 10399, a block of 100 starting at 10000 + 100 * season. Once
    // season 4 is current, 10300 no longer matches.
    EXPECT_TRUE(isCurrentSeasonEquip(10300, true));
    EXPECT_TRUE(isCurrentSeasonEquip(10399, false));
    EXPECT_FALSE(isCurrentSeasonEquip(10400, false));
    EXPECT_FALSE(isCurrentSeasonEquip(10299, false));
    ASSERT_TRUE(m_keys->setCurrentSeason(4));
    EXPECT_FALSE(isCurrentSeasonEquip(10300, false));
}

TEST_F(SeasonTest, DialogueLinesComeFromTheSeasonFile)
{
    VZLanguage* language = VZLanguage::share();
    const std::string line = m_keys->getGirlRandomDialog();
    // The line is drawn at random from two, so either one passes.
    EXPECT_TRUE(line == language->getString("赛季宝箱等你来开启！") || line == language->getString("钥匙会随着时间慢慢恢复。"))
        << line;
    EXPECT_EQ(m_keys->getFullRandomDialog(), language->getString("宝箱已经装满了，先打开一些吧！"));
    // With no dialogue in the season file, both getters fall back to fixed language keys.
    overrideDataFile("data/seasonTower.txt", "{}");
    EXPECT_EQ(m_keys->getGirlRandomDialog(), language->getString("dailyDialog_1"));
    EXPECT_EQ(m_keys->getFullRandomDialog(), language->getString("packFullDialog_1"));
}

} // namespace
