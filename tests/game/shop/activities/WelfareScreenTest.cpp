/*
 * Exercises the welfare screen: two gift calendars, the tasks and the reset countdown. The date
 * comes from the server, so a calendar claim runs in two steps: a press, then a time answer that
 * carries the day asked for. That answer is matched against the progress in UserData, and the
 * reward and the new progress reach the save together or not at all. Task claims finish within the
 * press. The tests feed the time answers by hand and compare database, memory and banners.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "game/data/hub/ActivityText.h"
#include "game/data/hub/RedPointManager.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/activities/ActivityLayer1.h"
#include "game/shop/activities/ActivityLayerUI1.h"
#include "game/ui/views/VZTableView.h"
#include "game/shop/ShopControls.h"
#include "tests/support/FindButton.h"
#include "tests/support/TappedAsSeen.h"

using shoptest::ShopTest;
using shoptest::tr;

namespace {

// Seven days: coins 100 .. 700 (day 7: 10 potions).
const char* const kSevenDays = "5;1,100;1,200;1,300;1,400;1,500;1,600;101,10";

class WelfareScreen : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        connectScreens({});
        recordWaits();
    }
    // The tab is set without drawing, so that the caller can choose the server time it passes to
    // drawView().
    ActivityLayer1* open(int tab = ActivityLayer1::kTaskTab)
    {
        UIManager::shareManager()->showUIById(ActivityLayer1::kUiId, nullptr);
        ActivityLayer1* welfare = openScreen<ActivityLayer1>(ActivityLayer1::kUiId);
        welfare->setCurrentTab(tab);
        welfare->setPreviousTab(tab);
        return welfare;
    }
    // Sets the progress in memory; the database columns stay as they were, which is why one test
    // expects "" there at first and another writes them with updateData().
    void claimed(int days, const std::string& date)
    {
        save->setSevenGiftIndex(days);
        save->setSevenGiftTime(date);
    }
    // The calendar's day buttons by tag: "S" small, "C" claimable today, "T" tomorrow's.
    static std::string days(ActivityLayer1* welfare)
    {
        std::string kinds;
        for (engine::Node* child : welfare->getContent()->getChildren()) {
            auto* button = dynamic_cast<engine::ControlButton*>(child);
            if (!button) {
                continue;
            }
            // Height tells the highlighted button from the small ones, and its hint tells today's
            // from tomorrow's. "S0S1C2" reads: tags 0 and 1 small, tag 2 claimable today.
            const bool big = button->getPreferredSize().height > 100;
            kinds += !big ? "S" : (hint(button) == tr("点击领取") ? "C" : "T");
            kinds += std::to_string(button->getTag());
        }
        return kinds;
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            UIManager::shareManager()->tick(qvtest::HeadlessEngine::kFrame);
            m_engine.step();
        }
    }
    void exec(const std::string& sql) const
    {
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), sql.c_str(), nullptr, nullptr, nullptr)) << sql;
    }
    static std::string hint(engine::Node* button)
    {
        for (engine::Node* child : button->getChildren()) {
            auto* label = dynamic_cast<engine::LabelTTF*>(child);
            if (label && (label->getString() == tr("点击领取") || label->getString() == tr("明天领取"))) {
                return label->getString();
            }
        }
        return "";
    }
};

} // namespace

TEST_F(WelfareScreen, TabsFollowTheCalendarsOnOfferAndWhatIsLeftOfThem)
{
    // A calendar shows while days are left: 2 of 2 claimed removes -500, and 1 of 2 keeps -800.
    // The text "5;1,100" has a single day and counts as absent, and an index of -1 hides the
    // calendar too.
    const struct {
        const char* landing;
        const char* landing2;
        int claimed;
        int claimed2;
        std::vector<int> tabs;
    } cases[] = {
        {"", "", 0, 0, {-1000}},
        {"5;1,100;1,200", "", 0, 0, {-1000, -500}},
        {"5;1,100", "", 0, 0, {-1000}},
        {"5;1,100;1,200", "2;3.1-3.9;1,5;1,6", 2, 1, {-1000, -800}},
        {"", "2;3.1-3.9;1,5;1,6", 0, 2, {-1000}},
        {"5;1,100;1,200", "", -1, 0, {-1000}},
    };
    for (const auto& c : cases) {
        ActivityText::setText(Activity::SevenGift, c.landing);
        ActivityText::setText(Activity::SevenGift1, c.landing2);
        save->setSevenGiftIndex(c.claimed);
        save->setSevenGiftIndex1(c.claimed2);
        EXPECT_EQ(c.tabs, open()->getTabs()) << c.landing << " | " << c.landing2;
        UIManager::shareManager()->removeUIByID(ActivityLayer1::kUiId);
    }
}

TEST_F(WelfareScreen, TheCalendarShowsTodaysClaimOrTomorrowsAndLaterDaysPointAtTheNextOne)
{
    ActivityText::setText(Activity::SevenGift, kSevenDays);
    // With two days claimed, day 2 is due and the later buttons all carry tag 3, the day after it.
    // With three claimed, the last of them today, 3 is tomorrow's. Without a known time nothing is
    // highlighted and the buttons keep their own numbers.
    const struct {
        const char* name;
        int claimed;
        const char* date;
        const char* time;
        std::string days;
        bool tapLater;
    } cases[] = {
        {"not claimed today", 2, "2026-03-07", "2026-03-08 10:00:00", "S0S1C2S3S3S3S3", true},
        {"claimed today", 3, "2026-03-08", "2026-03-08 10:00:00", "S0S1S2T3S3S3S3", true},
        {"six claimed yesterday", 6, "2026-03-07", "2026-03-08 10:00:00", "S0S1S2S3S4S5C6", false},
        {"time not known", 2, "2026-03-07", "", "S0S1S2S3S4S5S6", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        claimed(c.claimed, c.date);
        ActivityLayer1* welfare = open(ActivityLayer1::kSevenDayTab);
        welfare->drawView(c.time, -2);
        EXPECT_EQ(c.days, days(welfare));
        if (c.tapLater) {
            reminds();
            // In both tapped cases the next day is index 3, the fourth day entry "1,400", hence
            // 400 coins in the banner.
            welfare->onShowNextReceive(tagged(3), 0);
            EXPECT_EQ(std::vector<std::string>{fillText(tr("明日可领取"), {tr("金币") + "*400"})}, reminds());
        }
        UIManager::shareManager()->removeUIByID(ActivityLayer1::kUiId);
    }
    m_waits.clear();
    open(ActivityLayer1::kSevenDayTab)->drawView("", -2);
    ASSERT_EQ(1u, m_waits.size()) << "without the time the calendar asks for it";
}

TEST_F(WelfareScreen, AClaimCountsOnceAServerDayForTheDayDue)
{
    ActivityText::setText(Activity::SevenGift, kSevenDays);
    claimed(6, "2026-03-07");
    ActivityLayer1* welfare = open(ActivityLayer1::kSevenDayTab);
    welfare->drawView("2026-03-08 10:00:00", -2);
    // Index 6 is the day due, the seventh entry with 10 potions. "5" is stale and an empty time
    // gives no date to book, so neither writes anything. After the grant the index is 7 and the
    // date is today's, so the repeated "6" leaves the totals unchanged.
    const struct {
        const char* name;
        const char* time;
        const char* day;
        int potions;
        const char* index;
        const char* date;
    } answers[] = {
        {"a stale day", "2026-03-08 10:00:01", "5", 0, "", ""},
        {"no server time", "", "6", 0, "", ""},
        {"day 7 today", "2026-03-08 10:00:02", "6", 10, "7", "2026-03-08"},
        {"again the same day", "2026-03-08 11:00:00", "6", 10, "7", "2026-03-08"},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        InterfaceManager::queryTimeCallBack(answer.time, -501, answer.day, "1773000000");
        EXPECT_EQ(answer.potions, backpack(101));
        EXPECT_EQ(answer.index, saved("select sevenGiftIndex from user"));
        EXPECT_EQ(answer.date, saved("select sevenGiftTime from user"));
    }
    EXPECT_EQ(3, RedPointManager::shareManager()->getRedPointStatus(18));
}

TEST_F(WelfareScreen, TheResetCountdownRunsOnTheServerClock)
{
    UIObject* ui = UIManager::shareManager()->showUIById(ActivityLayer1::kUiId, nullptr);
    ActivityLayer1* welfare = openScreen<ActivityLayer1>(ActivityLayer1::kUiId);
    welfare->drawView("2026-03-08 23:59:00", -2);
    // 1773014400 is midnight UTC. A minute earlier 00h 01m is left, and at midnight a full day
    // starts. 3 h 2 min 5 s later 20:57:55 remain, and the minutes are rounded up to 20h 58m.
    const struct {
        double seconds;
        const char* shown;
    } times[] = {{1773014400.0 - 60, "00h 01m"}, {1773014400.0, "24h 00m"}, {1773014400.0 + 3 * 3600 + 125, "20h 58m"}};
    for (const auto& time : times) {
        hub->setServerTime(time.seconds);
        // The tick refreshes the label; the time shown follows the server time set on the hub, not
        // the tick's length.
        ui->tick(1.0f / 30);
        EXPECT_EQ(tr("重置") + " " + time.shown, welfare->getCountdownLabel()->getString());
    }
}

TEST_F(WelfareScreen, AReachedTaskIsClaimedOnceAndCountsForTheLastTask)
{
    // An entry is task, count, claimed flag. The list is saved at once because the refused claims
    // below are checked against the database.
    save->setTaskData("1,3,0;2,0,0;3,1,1;4,2,0");
    save->saveTaskData();
    ActivityLayer1* welfare = open();
    welfare->drawView("2026-03-08 10:00:00", -2);
    const long long coins = currency(1);
    // Row 1 has count 0 and row 2 is already claimed, so both change nothing. Row 0 pays 2000
    // coins, sets its flag and lifts the last task from 2 to 3; a second press pays nothing more.
    const struct {
        int row;
        long long coins;
        const char* list;
    } claims[] = {
        {1, 0, "1,3,0;2,0,0;3,1,1;4,2,0"},
        {2, 0, "1,3,0;2,0,0;3,1,1;4,2,0"},
        {0, 2000, "1,3,1;2,0,0;3,1,1;4,3,0"},
        {0, 2000, "1,3,1;2,0,0;3,1,1;4,3,0"},
    };
    for (const auto& claim : claims) {
        welfare->onTaskReceive(tagged(claim.row), 0);
        EXPECT_EQ(coins + claim.coins, currency(1)) << claim.row;
        EXPECT_EQ(claim.list, saved("select taskData from user")) << claim.row;
    }
    save->setTaskData("1,0,0;2,1,0;3,1,0;4,9,0");
    welfare->onTaskReceive(tagged(1), 0);
    EXPECT_EQ("1,0,0;2,1,1;3,1,0;4,3,0", saved("select taskData from user")) << "the last task's count stays below four";
}

TEST_F(WelfareScreen, AWaitThatTimesOutForThisScreenClosesIt)
{
    ActivityLayer1* welfare = open();
    // The notification's object says which screen was waiting, so one sent for another node must
    // leave this screen open.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_NETWORK_CONNNECT_TINE_OUT", engine::Node::create());
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(ActivityLayer1::kUiId));
    engine::NotificationCenter::getInstance()->postNotification("EVENT_NETWORK_CONNNECT_TINE_OUT", welfare);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(ActivityLayer1::kUiId));
}

// A claim and its reward are one transaction: when the save keeps either not, the day or the task
// stays claimable, nothing is granted and the player is told; once the save works the claim holds.
TEST_F(WelfareScreen, AClaimWhoseRewardOrMarkTheSaveRefusesStaysClaimable)
{
    // A SQLite trigger that raises ABORT makes the matching UPDATE fail. One hits the amounts and
    // the other the user row, so whichever half of the claim fails, the other must not stay
    // behind.
    const struct {
        const char* name;
        const char* fault;
    } cases[] = {
        {"the coins refused", "CREATE TRIGGER f BEFORE UPDATE ON virtualitem BEGIN SELECT RAISE(ABORT, 'x'); END"},
        {"the claim refused", "CREATE TRIGGER f BEFORE UPDATE ON user BEGIN SELECT RAISE(ABORT, 'x'); END"},
    };
    ActivityText::setText(Activity::SevenGift, kSevenDays);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        claimed(2, "2026-03-07");
        // Memory and database are brought to the same two claimed days, since claimed() changes
        // memory alone and a finished case leaves 3 in the save.
        ASSERT_TRUE(save->updateData("sevenGiftIndex", "2", "TEXT"));
        ASSERT_TRUE(save->updateData("sevenGiftTime", "2026-03-07", "TEXT"));
        ActivityLayer1* welfare = open(ActivityLayer1::kSevenDayTab);
        welfare->drawView("2026-03-08 10:00:00", -2);
        const long long coins = currency(1);
        engine::ControlButton* day = qvtest::findButton(welfare->getContent(), [](engine::ControlButton* button) {
            return button->getPreferredSize().height > 100;
        });
        ASSERT_NE(nullptr, day);
        ASSERT_TRUE(qvtest::tappedAsSeen(day));
        reminds();
        // The fault comes after the setup, whose own writes to the user table it would refuse.
        exec(c.fault);
        InterfaceManager::queryTimeCallBack("2026-03-08 10:00:02", -501, "2", "1773000000");
        EXPECT_EQ(coins, currency(1));
        // The amount in memory must match too, or the game would go on with coins that the save
        // does not hold.
        EXPECT_EQ(static_cast<double>(coins), save->getVirNumber(1));
        EXPECT_EQ("2", saved("select sevenGiftIndex from user"));
        EXPECT_EQ(2, save->getSevenGiftIndex());
        EXPECT_EQ("2026-03-07", save->getSevenGiftTime());
        EXPECT_EQ(std::vector<std::string>{tr("数据保存失败")}, reminds());
        frames(5);
        EXPECT_EQ("S0S1C2S3S3S3S3", days(welfare)) << "the day is still to claim";

        // Besides letting the claim through, the drop frees the trigger name, which the next case
        // uses again.
        exec("DROP TRIGGER f");
        // The same day is answered again: index 2 is the entry "1,300", so 300 coins arrive and
        // the saved date moves on.
        InterfaceManager::queryTimeCallBack("2026-03-08 10:00:03", -501, "2", "1773000000");
        EXPECT_EQ(coins + 300, currency(1)) << "the main path still grants";
        EXPECT_EQ("3", saved("select sevenGiftIndex from user"));
        EXPECT_EQ("2026-03-08", saved("select sevenGiftTime from user"));
        UIManager::shareManager()->removeUIByID(ActivityLayer1::kUiId);
    }

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("a task claim, ") + c.name);
        save->setTaskData("1,3,0;2,0,0;3,1,1;4,2,0");
        ASSERT_TRUE(save->saveTaskData());
        ActivityLayer1* welfare = open();
        welfare->drawView("2026-03-08 10:00:00", -2);
        frames(5);
        const long long coins = currency(1);
        // The button is searched for on each use, as a redraw may have replaced the one found
        // before.
        auto claimButton = [welfare] {
            return qvtest::findButton(welfare->getTaskTable(), [](engine::ControlButton* button) { return button->getTag() == 0; });
        };
        ASSERT_NE(nullptr, claimButton());
        reminds();
        exec(c.fault);
        ASSERT_TRUE(qvtest::tappedAsSeen(claimButton()));
        EXPECT_EQ(coins, currency(1));
        EXPECT_EQ("1,3,0;2,0,0;3,1,1;4,2,0", saved("select taskData from user"));
        // The last task's count must still be 2 in memory as well, not just the flag of the
        // claimed task 0.
        EXPECT_EQ("1,3,0;2,0,0;3,1,1;4,2,0", save->getTaskData());
        EXPECT_EQ(std::vector<std::string>{tr("数据保存失败")}, reminds());
        frames(5);
        ASSERT_NE(nullptr, claimButton()) << "the task is still to claim";

        exec("DROP TRIGGER f");
        ASSERT_TRUE(qvtest::tappedAsSeen(claimButton()));
        EXPECT_EQ(coins + 2000, currency(1)) << "the main path still grants";
        EXPECT_EQ("1,3,1;2,0,0;3,1,1;4,3,0", saved("select taskData from user"));
        UIManager::shareManager()->removeUIByID(ActivityLayer1::kUiId);
    }
}
