/*
 * Checks the badge states 1, 2 and 3, which the badge manager keeps in the settings store under
 * "redPoint_" plus the id, posting the id when it stores one. Some tests set states directly;
 * others feed hub strings, save data or time-window answers and then have the manager work the
 * state out. The vector from watch() is the live recorder, so it keeps growing while a test runs.
 */
#include "RewardsFixture.h"

#include "engine/base/Dictionary.h"
#include "engine/storage/UserDefault.h"
#include "game/data/hub/RedPointManager.h"

#include <functional>

using rewardstest::RewardsTest;

namespace {

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

RedPointManager* badges()
{
    return RedPointManager::shareManager();
}

// The host's time-window answer as the facade posts it.
void windowAnswer(int action, int between)
{
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(between), "betweenTime");
    payload->setObject(engine::Integer::create(action), "action");
    engine::NotificationCenter::getInstance()->postNotification("INT_BETWEEN_TIMES_BACK", payload);
}

using Badges = RewardsTest;

} // namespace

TEST_F(Badges, StatesLiveInTheSettingsStoreAndEveryChangeIsPosted)
{
    std::vector<int>& posted = watch("EVENT_RED_POINT");
    EXPECT_EQ(1, badges()->getRedPointStatus(40)) << "never stored";
    badges()->setRedPointStatus(40, 2);
    badges()->setRedPointStatus(41, 3);
    EXPECT_EQ(2, settings()->getIntegerForKey("redPoint_40", 0));
    EXPECT_EQ(3, badges()->getRedPointStatus(41));
    // Several ids combine to 2 if one of them is 2, otherwise to 1: 41 is 3 and 40 is 2, giving 2,
    // while 41 with the unset 42 gives 1. The text form skips empty pieces.
    EXPECT_EQ(2, badges()->getRedPointStatus(std::vector<int>{41, 40}));
    EXPECT_EQ(1, badges()->getRedPointStatus(std::vector<int>{41, 42}));
    EXPECT_EQ(2, badges()->getRedPointStatus(std::string("42,,40,")));
    EXPECT_EQ(1, badges()->getRedPointStatus(std::string(",41")));

    badges()->clearRedPointForNewVersion();
    EXPECT_EQ((std::vector<int>{40, 41, 4, 11, 12, 13, 14, 24, 27}), posted);
    for (int id : {4, 11, 12, 13, 14, 24, 27}) {
        EXPECT_EQ(2, settings()->getIntegerForKey(("redPoint_" + std::to_string(id)).c_str(), 1)) << id;
    }
}

TEST_F(Badges, ActivityAndTaskBadgesFollowTheirStringsTheSaveAndTheWindows)
{
    // Rows run in order and build on earlier ones: "holiday pack seen" sets only JRLB and relies
    // on the "3;a" of the row before. That leading number is compared with the setting, so 2 means
    // not seen and 3 means seen.
    const struct {
        const char* name;
        int id;
        std::function<void()> setUp;
        // One payable exchange is enough for 2. In the row with two entries, split by "|", the
        // first costs 99999, more than the 2000 coins held, and the second can be paid.
        int state;
    } cases[] = {
        {"no holiday pack", 6, [this] { hub->setChristmasData(""); }, 1},
        {"holiday pack not seen", 6, [this] { hub->setChristmasData("3;a"); settings()->setIntegerForKey("JRLB", 2); }, 2},
        {"holiday pack seen", 6, [] { settings()->setIntegerForKey("JRLB", 3); }, 3},
        {"discount pack of four elements", 7, [this] { hub->setActivityData2("4;a;0;b"); settings()->setIntegerForKey("THLB", 4); }, 3},
        {"discount pack without rewards", 7, [this] { hub->setActivityData2("4;a;0;b;"); }, 3},
        {"discount pack total reached", 7, [this] { hub->setActivityData2("4;a;0;b;101,1"); }, 2},
        {"discount pack total not reached", 7, [this] { hub->setActivityData2("4;a;50;b;101,1"); }, 3},
        {"free claim seen, window closed", 8, [this] { hub->setFestivalGiftData("5;a;t1;t2"); settings()->setIntegerForKey("MFLQ", 5); }, 3},
        {"free claim seen, window open", 8, [] { windowAnswer(-600, 1); }, 2},
        {"free claim closed by the claim answer", 8, [] { windowAnswer(-601, 0); }, 3},
        {"exchange not seen", 9, [this] { hub->setConvertData("2;a;t1;t2;1,1,100=1,101,0,3"); }, 2},
        {"exchange seen, window closed", 9, [] { settings()->setIntegerForKey("HDDH", 2); }, 3},
        {"exchange possible", 9, [] { windowAnswer(-1100, 1); }, 2},
        {"exchange of an owned hero", 9, [this] { hub->setConvertData("2;a;t1;t2;1,1,100=2,1002,0,3"); }, 3},
        {"exchange used up", 9, [this] { hub->setConvertData("2;a;t1;t2;1,1,100=1,101,0,0"); }, 3},
        {"exchange too dear, the next one possible", 9,
         [this] { hub->setConvertData("2;a;t1;t2;7,1,99999=1,101,0,3|8,2,100=2,1004,0,1"); }, 2},
        {"coins held above an int pay the largest int", 9,
         [this] {
             // 3,000,000,000 is above the largest int, 2,147,483,647; cut to 32 bits it would turn
             // negative and look too small for the price. The LL suffix keeps the masked product
             // in 64 bits.
             const std::string held = std::to_string(3000000000LL * QV_VIR_MASK);
             sqlite3_exec(save->getUserInfoDB(), ("UPDATE virtualitem SET num='" + held + "' WHERE itemid='1'").c_str(),
                          nullptr, nullptr, nullptr);
             // The update went past the save object, so its amounts have to be read again.
             save->initVirtualItemData();
             hub->setConvertData("2;a;t1;t2;7,1,2147483647=1,101,0,3");
         },
         2},
        {"task done, not claimed", 17, [this] { save->setTaskData("2,0,0;1,3,0"); }, 2},
        {"task done and claimed", 17, [this] { save->setTaskData("1,3,1"); }, 1},
        {"task short", 17, [this] { save->setTaskData("1,2,0"); }, 1},
    };
    std::vector<int>& posted = watch("EVENT_RED_POINT");
    size_t checks = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        badges()->checkRedPointStatus(c.id);
        EXPECT_EQ(c.state, settings()->getIntegerForKey(("redPoint_" + std::to_string(c.id)).c_str(), 0));
        // Each check posts once even when the state stays the same, as in the first two discount
        // rows, which both end in 3. The setUp steps post nothing.
        EXPECT_EQ(++checks, posted.size());
    }
    badges()->checkRedPointStatus(5);
    EXPECT_EQ(checks, posted.size()) << "other ids are ignored";
}

TEST_F(Badges, SevenDayCalendarsLightOnANewDate)
{
    // Both calendars get the same index and date, so the action decides which badge can light:
    // -500 and -503 light 18, -800 lights 19. Only the day counts: "2016-01-05" saved against
    // "2016-01-05 10:00:00" is no new date.
    const struct {
        int action;
        const char* time;
        // A new date is not enough: for -500 index 3 lights badge 18 but 7 does not, and for -800
        // index -1 leaves 19 at 1.
        int index;
        const char* savedDate;
        int badge18;
        int badge19;
    } cases[] = {
        {-500, "2016-01-05 10:00:00", 7, "2016-01-04", 1, 1},
        {-500, "2016-01-05 10:00:00", 3, "2016-01-05", 1, 1},
        {-500, "2016-01-05 10:00:00", 3, "2016-01-04", 2, 1},
        {-504, "", 3, "", 1, 1},
        {-504, "2016-01-05 10:00:00", 9, "2016-01-05", 1, 1},
        {-503, "2016-01-05 10:00:00", 9, "", 2, 1},
        {-800, "2016-01-05 10:00:00", 6, "2016-01-04", 1, 2},
        {-800, "2016-01-05 10:00:00", -1, "2016-01-04", 1, 1},
        {-700, "2016-01-05 10:00:00", 3, "2016-01-04", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + " " + c.time + " " + std::to_string(c.index));
        // Both go back to 1 first, so a 2 from the previous row cannot pass for this row's answer.
        badges()->setRedPointStatus(18, 1);
        badges()->setRedPointStatus(19, 1);
        save->setSevenGiftIndex(c.index);
        save->setSevenGiftTime(c.savedDate);
        save->setSevenGiftIndex1(c.index);
        save->setSevenGiftTime1(c.savedDate);
        badges()->queryData(c.action, c.time);
        EXPECT_EQ(c.badge18, badges()->getRedPointStatus(18));
        EXPECT_EQ(c.badge19, badges()->getRedPointStatus(19));
    }
}
