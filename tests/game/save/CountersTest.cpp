/*
 * Runs a new game in a temporary directory and checks that tasks, purchases, achievements, gift
 * calendars and missions end up right in memory and in the user table. Tests change values through
 * the save pointer, then read the column back with stored(), so a change that never reached the
 * database shows up. Answers from outside the save, such as the chapter list or a badge call, come
 * from lambdas put into the shared hook objects before the calls that use them. The last test puts
 * a table of changes through one cycle: refuse writes, change, compare, allow writes, change
 * again.
 */
#include "tests/game/save/SaveTestSupport.h"

#include "game/common/DataHooks.h"
#include "game/common/HostHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/UIHooks.h"
#include "game/data/hub/UserData.h"

#include <gtest/gtest.h>

#include <functional>

using savetest::StoredSave;

namespace {

class Counters : public ::testing::Test {
protected:
    void SetUp() override
    {
        save = savetest::startGame(dir.path());
        ASSERT_NE(nullptr, save);
    }

    // The name goes into the SQL as it stands, so it must be a column of the user table. The query
    // has no where clause and therefore suits a table with one row.
    std::string stored(const std::string& column)
    {
        return StoredSave(dir.path()).value("select " + column + " from user");
    }

    qvtest::TempDir dir;
    UserData* save = nullptr;
};

} // namespace

// An entry's middle field is its progress. Type 3 moves "3,0,0" to "3,1,0", and type 7 moves
// "4,0,0" to "4,1,0" once the value is hero 1002.
TEST_F(Counters, TasksAdvanceUntilTheirAmountAndDropMalformedEntries)
{
    std::vector<std::pair<int, int>> badges;
    // The lambda refers to the local vector, so the hook must not be called after this test body
    // has ended.
    DataHooks::shared().setRedPointStatus = [&badges](int id, int status) { badges.emplace_back(id, status); };
    // The entry without commas is gone from the text after the first finishTask, while "1,3,1"
    // passes through unchanged.
    save->setTaskData("3,0,0;1,3,1;bad;4,0,0");
    const struct {
        int type;
        const char* value;
        const char* text;
        // Badge calls counted from the start of the test, not per step: the total stays 1 through
        // the two steps that change nothing and reaches 2 with the last.
        size_t badgeCount;
    } steps[] = {{3, "1", "3,1,0;1,3,1;4,0,0", 1},   // amount 1: completes at once
                 {3, "1", "3,1,0;1,3,1;4,0,0", 1},   // complete: unchanged
                 {7, "1003", "3,1,0;1,3,1;4,0,0", 1}, // another hero than the task names
                 {7, "1002", "3,1,0;1,3,1;4,1,0", 2}};
    for (const auto& step : steps) {
        save->finishTask(step.type, step.value);
        EXPECT_EQ(step.text, save->getTaskData());
        EXPECT_EQ(step.text, stored("taskData"));
        EXPECT_EQ(step.badgeCount, badges.size());
    }
    EXPECT_EQ((std::pair<int, int>(17, 2)), badges.back());
}

TEST_F(Counters, PurchaseExchangeAndAchievementCounts)
{
    // Repeating a product raises its own number and a new product is appended after a semicolon,
    // which gives "p1,2;p2,1".
    save->saveChargeCountData("p1");
    save->saveChargeCountData("p1");
    save->saveChargeCountData("p2");
    EXPECT_EQ("p1,2;p2,1", stored("ChargeCountData"));
    save->addConvertCount(7, 3);
    save->addConvertCount(8, 1);
    EXPECT_EQ(3, save->getConvertCount(7));
    // An id that was never counted reads as zero.
    EXPECT_EQ(0, save->getConvertCount(9));
    // The answer is the new total, not the amount added: 0 + 4 gives 4, then 4 + 2 gives 6.
    EXPECT_EQ(4, save->addlAchievementsCountData(5, 4));
    EXPECT_EQ(6, save->addlAchievementsCountData(5, 2));
    EXPECT_EQ("5,6", stored("AchievementsCountData"));
}

TEST_F(Counters, AnAchievementUnlocksOnce)
{
    std::vector<std::string> reminds;
    std::vector<std::string> reported;
    UIHooks::shared().showSystemRemind = [&reminds](const std::string& text) { reminds.push_back(text); };
    HostHooks::shared().getToken = [] { return std::string("token"); };
    HostHooks::shared().unlockAchievements = [&reported](const std::string& key) { reported.push_back(key); };
    // The count of 10 unlocks ach_mission_10. The later count of 12 must not unlock it again, so
    // one report and one reminder remain.
    save->dealAchievementsCountData(1, 10);
    save->dealAchievementsCountData(1, 12);
    EXPECT_EQ("ach_mission_10", stored("AchievementsStatusData"));
    EXPECT_EQ((std::vector<std::string>{"ach_mission_10"}), reported);
    EXPECT_EQ(1u, reminds.size());
    save->unlockAchievements("ach_hero_3", "3", "拥有3名英雄");
    EXPECT_EQ("ach_mission_10;ach_hero_3", stored("AchievementsStatusData"));
}

TEST_F(Counters, EventResetsOnlyOnANewVersionWithEnoughElements)
{
    DataManager* hub = DataManager::shareDataManager();
    // A starting index other than zero makes a reset to 0 visible.
    save->setSevenGiftIndex(4);
    save->setSevenGiftTime("t");
    // The first element of the config is the version and the rest are days. The steps build on
    // each other: the empty config leaves the index and version that the step before it stored.
    const struct {
        const char* config;
        int index;
        const char* version;
    } steps[] = {{"3;a", 4, ""},                 // a version and one day: no calendar
                 {"3;a;b", 0, "3"},              // new version of a two-day calendar
                 {"", 0, "3"}};
    for (const auto& step : steps) {
        hub->setSevenGiftData(step.config);
        save->resetSevenGiftData();
        EXPECT_EQ(step.index, save->getSevenGiftIndex()) << step.config;
        EXPECT_EQ(step.version, stored("sevenGiftVersion")) << step.config;
    }
    // The index is moved off 0 again because a repeated reset would otherwise go unnoticed.
    // Version 3 is already stored, so even seven days change nothing.
    save->setSevenGiftIndex(2);
    hub->setSevenGiftData("3;a;b;c;d;e;f;g");
    save->resetSevenGiftData();
    EXPECT_EQ(2, save->getSevenGiftIndex()) << "same version";
}

TEST_F(Counters, NextMissionWalksTheChapters)
{
    DataHooks::shared().currentChapters = [] {
        return std::vector<DataHooks::Chapter>{{"1", {"4001", "4002"}}, {"2", {"4003"}}};
    };
    std::vector<std::string> events;
    HostHooks::shared().pushEvent = [&events](const std::string& name, const std::string&) {
        events.push_back(name);
    };
    // The walk goes from 4002 in chapter 1 to 4003 in chapter 2, where a further call has no next
    // mission and answers 4003 again.
    EXPECT_EQ("4002", save->nextMission());
    EXPECT_EQ("4003", save->nextMission());
    EXPECT_EQ("2", save->getChapter(1));
    EXPECT_EQ("4003", save->nextMission()) << "the last mission stays";
    EXPECT_EQ((std::vector<std::string>{"stage"}), events);
    EXPECT_EQ("4003", stored("mission"));
    EXPECT_EQ("2", stored("chapters"));
}

// A counter whose write the save refuses keeps its old value in memory, as the currencies do, and
// its change answers false; once the save takes writes again the same change holds.
TEST_F(Counters, ACounterWhoseWriteFailsKeepsItsValueInMemory)
{
    DataManager* hub = DataManager::shareDataManager();
    // The first element, 9, is the version that the event reset case writes to giftVersion0.
    hub->setActivityData1("9;a;b");
    // Gives the calendar index a known value that differs from the 3 set by its case.
    save->setOskraGiftIndex(-1);
    const struct {
        const char* name;
        // Runs twice, refused and then accepted, so the second run must still leave the column
        // different from its earlier text.
        std::function<bool()> change;
        // Reads the value in memory. The event reset case needs the recharge case to run before
        // it: with a total of 0 from the start, its refused reset would look like a success.
        std::function<std::string()> held;
        const char* column;
    } cases[] = {
        {"purchase count", [this] { return save->saveChargeCountData("p1"); },
         [this] { return save->getChargeCountData(); }, "ChargeCountData"},
        {"exchange count", [this] { return save->addConvertCount(7, 3); }, [this] { return save->getConvertData(); },
         "ConvertData"},
        {"recharge totals", [this] { return save->addRechareTotal(30); },
         [this] { return std::to_string(save->getRechareTotal0()) + "/" + std::to_string(save->getRechareTotal1()); },
         "rechare_total1"},
        {"gift-pack marks", [this] { return save->saveGiftChargeData("256"); },
         [this] { return save->getGiftChargeData(); }, "GiftChargeData"},
        {"claimed gift", [this] { return save->saveChristmasGift(); },
         [this] { return std::to_string(save->getIsChristmasGift()); }, "isChristmasGift"},
        {"tutorial progress", [this] { return save->saveGuideToDataBase("5_2"); }, [this] { return save->getGuided(); },
         "guided"},
        {"task fields", [this] { save->setTaskTime("2026-12-27"); return save->saveTaskData(); },
         [this] { return save->getTaskTime(); }, "taskTime"},
        {"gift calendar", [this] { save->setOskraGiftIndex(3); return save->updateOskraGiftData(); },
         [this] { return std::to_string(save->getOskraGiftIndex()); }, "oskraGiftIndex1"},
        {"event reset", [this] { save->resetGiftData0(); return save->getRechareTotal0() == 0; },
         [this] { return std::to_string(save->getRechareTotal0()); }, "giftVersion0"},
    };
    sqlite3* handle = save->getUserInfoDB();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = c.held();
        const std::string storedBefore = stored(c.column);
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(handle, "PRAGMA query_only = ON", nullptr, nullptr, nullptr));
        // Keeps the expected error output of the refused write out of the test log; the captured
        // text is dropped.
        testing::internal::CaptureStderr();
        const bool kept = c.change();
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(kept);
        EXPECT_EQ(before, c.held());
        EXPECT_EQ(storedBefore, stored(c.column));
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(handle, "PRAGMA query_only = OFF", nullptr, nullptr, nullptr));
        EXPECT_TRUE(c.change());
        EXPECT_NE(storedBefore, stored(c.column));
    }
    // One purchase, not two: the refused attempt left nothing behind for the accepted one to add
    // to.
    EXPECT_EQ("p1,1", save->getChargeCountData());
    EXPECT_EQ("9", stored("giftVersion0"));
}
