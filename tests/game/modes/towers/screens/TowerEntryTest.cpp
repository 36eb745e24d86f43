/*
 * Drives the entry screens of the endless and the season tower, with their rank panel and popups,
 * through the real UI manager while the test plays the host. A test opens a screen, feeds it
 * counter answers as text and leaderboard answers as notifications, taps widgets by name, then
 * checks labels, open screens, stored counters and the save. The order matters: a newly opened
 * entry waits for its run counter, so most tests answer that before they tap. UI manager, save,
 * stored counters and notification centre are shared objects, so looped cases close what they
 * opened and set the state they depend on again.
 */
#include "engine/armature/Armature.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "game/app/HookConnections.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "engine/storage/UserDefault.h"
#include "game/data/hub/UserData.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/screens/EndlessBuyGameCountView.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessHeroLocalData.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/screens/EndlessRankSmallUI.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/modes/towers/screens/EndlessTowerEnterView.h"
#include "game/modes/towers/screens/EndlessTowerWeekReward.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/modes/towers/records/RankingWeekData.h"
#include "game/modes/towers/screens/SeasonLastReward.h"
#include "game/modes/towers/screens/SeasonTowerEnterView.h"
#include "game/modes/towers/screens/TowerEnterScreen.h"
#include "game/ui/screens/NetworkConnectLayer.h"
#include "game/ui/screens/RuleLayer.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/modes/towers/screens/TowerRun.h"
#include "tests/support/FirstCell.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToastTitles.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kTowerBoard = "RVQ_SCROE_new";
// A leaderboard score packs floor and points into one number as floor * factor + points. Floor 7
// with 99 points is 7 * 4194304 + 99 = 29360227, which the rank panel splits back into 7 and 99.
const int kFloorFactor = 4194304;
// A screen opens with a zoom of 0.2 s.
const int kZoomFrames = 8;
const long long kToday = 1772409600; // 2026-03-02 00:00:00 UTC

// A leaderboard answer as the host facade posts it.
struct Answer {
    // The defaults together form an answer the endless tower's rank panel accepts once an own row
    // is filled in. Tests change single fields to turn it into an answer for someone else.
    std::string fun = "getRankingDataCallBack";
    std::string board = kTowerBoard;
    int type = 2;
    int listClass = 1;
    int timeIndex = 0;
    std::string ownRow;
    // Both row fields carry JSON as text: one object for the player's own row, an array for the
    // list.
    std::string rows = "[]";
};

// Last week's friends list of three rows with the player second, as the weekly reward asks for it.
Answer lastWeeksFriends()
{
    Answer weekly;
    weekly.type = 2;
    weekly.listClass = 3;
    // Index 1 asks for the period before the current one; the rank panel, which wants index 0,
    // therefore ignores this answer.
    weekly.timeIndex = 1;
    // The own row gives rank 2 and the list has three rows; the reward tests expect 2000 coins for
    // that pair.
    weekly.ownRow = "{\"NumId\":2}";
    weekly.rows = "[{\"NumId\":1},{\"NumId\":2},{\"NumId\":3}]";
    return weekly;
}

// The rank goes in as a JSON number but the score as a quoted string, so ownRow(4, -5) gives
// {"NumId":4,"Score":"-5"}.
std::string ownRow(int rank, long long score)
{
    return "{\"NumId\":" + std::to_string(rank) + ",\"Score\":\"" + std::to_string(score) + "\"}";
}

// The tower fixture with the host's answers connected and a listener for the screens' posts.
class TowerEntry : public towertest::TowerScreenFixture {
protected:
    TowerEntry()
        : TowerScreenFixture(1)
    {
    }

    // The base fixture sets up first and the host hooks are connected after it, before a test body
    // opens a screen that waits for an answer.
    void SetUp() override
    {
        TowerScreenFixture::SetUp();
        HookConnections::connectHost();
    }

    // The observer keeps a reference to the counter, so the variable has to live for as long as
    // posts of that name can still arrive. It is registered with a null sender, unlike a listener
    // meant for one particular object.
    void count(const char* name, int& counter)
    {
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener, [&counter](engine::Ref*) { ++counter; }, name, nullptr);
    }

    // Posts straight to the notification centre, without going through the host facade. The
    // payload keys are the contract with the screens: a renamed key would make an answer
    // unreadable to them, and the tests that expect an answer to be ignored would then pass for
    // the wrong reason.
    static void post(const Answer& answer, const char* name = "INT_RANKING_DATA")
    {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create(answer.fun), "fun");
        payload->setObject(engine::String::create(answer.board), "b_id");
        payload->setObject(engine::Integer::create(answer.type), "lboard_type");
        payload->setObject(engine::Integer::create(answer.listClass), "classd");
        payload->setObject(engine::Integer::create(answer.timeIndex), "time_index");
        payload->setObject(engine::String::create(answer.ownRow), "result1");
        payload->setObject(engine::String::create(answer.rows), "result2");
        engine::NotificationCenter::getInstance()->postNotification(name, payload);
    }

    // The host's answer for a counter of today.
    static void answerCounter(const std::string& key, int value)
    {
        // The text is split by semicolons: two times, two empty fields, the key and the value.
        // Both times are the same moment, today, so the value counts for the current day. For
        // gameTowerNum and 1 it reads 1772409600;1772409600;;;gameTowerNum;1.
        const std::string now = std::to_string(kToday);
        InterfaceManager::qureyEventToCpp(now + ";" + now + ";;;" + key + ";" + std::to_string(value));
    }
    // Writes the stored value directly, as if left from earlier play, whereas answerCounter sends
    // the value in as the host would.
    static void setCounter(const char* key, int value)
    {
        engine::UserDefault::getInstance()->setIntegerForKey(key, value);
    }

    // Opens the screen and lets its opening zoom end.
    template <typename Screen>
    Screen* open(int uiId)
    {
        // The screen is looked up again by its id after the zoom, so a screen that closed itself
        // in the meantime is not returned through an old pointer. Callers check the result for
        // null.
        UIManager::shareManager()->showUIById(uiId, nullptr);
        settle();
        return screenOf<Screen>(UIManager::shareManager()->getUIObject(uiId));
    }
    void settle() { m_engine.step(kZoomFrames); }
    static bool isOpen(int uiId) { return UIManager::shareManager()->hasUIObject(uiId); }

    // A finger down and up on the middle of the layout's widget; what it opens settles.
    void tap(engine::ui::Widget* root, const char* name)
    {
        engine::ui::Widget* widget = root->seekWidgetByName(name);
        ASSERT_NE(nullptr, widget) << name;
        TowerScreenFixture::tap(widget);
        settle();
    }
    // A missing widget reads as hidden. An expectation that something is not shown therefore also
    // holds when the layout has no widget of that name.
    static bool shown(engine::ui::Widget* root, const char* name)
    {
        engine::ui::Widget* widget = root->seekWidgetByName(name);
        return widget && widget->isVisible();
    }

    // A run of the tower under way: an open first floor and a living hero.
    static void startRun(int mode)
    {
        ASSERT_TRUE(getEndlessFloorUserData(mode)->openFloor(getEndlessFloorData(mode)->getFloor(0), {{"5001", 0}}));
        ASSERT_TRUE(getEndlessRoleUserData(mode)->saveHero({"1002", kEndlessHeroAlive, kEndlessHeroInLineUp, 80}));
    }

    // In the number calls on this save, item 1 is the coins and item 2 the diamonds.
    UserData* save() const { return DataManager::shareDataManager()->getUserData(); }
};

TEST_F(TowerEntry, TheRankPanelShowsOnlyTheAnswerOfItsOwnBoardAndPeriod)
{
    EndlessRankSmallUI* panel = EndlessRankSmallUI::create(5);
    ASSERT_NE(nullptr, panel);
    int shown = 0;
    count("EVENT_SEASON_AWARD_DATA", shown);
    // The panel starts to listen on the stage, so it is added before the first answer is posted;
    // the end of the test shows the reverse, that removal stops it.
    m_engine.scene()->addChild(panel);
    EXPECT_EQ(kTowerBoard, panel->getBoardId());
    ASSERT_NE(nullptr, panel->getLoading());
    EXPECT_TRUE(panel->getLoading()->isVisible()) << "waiting for the host";

    // Builds an acceptable answer, rank 4 with floor 7 and 99 points, and then applies one change.
    // Each ignored case thus differs from the accepted answer in a single point, so a failure
    // names the check that let it through.
    const auto with = [](auto change) {
        Answer answer;
        answer.ownRow = ownRow(4, 7LL * kFloorFactor + 99);
        change(answer);
        return answer;
    };
    const struct {
        const char* what;
        Answer answer;
    } ignored[] = {
        {"another function", with([](Answer& a) { a.fun = "other"; })},
        {"another board", with([](Answer& a) { a.board = "RVQ_SEASON_SCORE_2"; })},
        {"another period", with([](Answer& a) { a.type = 3; })},
        {"another list class", with([](Answer& a) { a.listClass = 3; })},
        {"an earlier period", with([](Answer& a) { a.timeIndex = 1; })},
        {"an own row that is no object", with([](Answer& a) { a.ownRow = "[1]"; })},
        {"an own row without rank", with([](Answer& a) { a.ownRow = "{\"Score\":\"5\"}"; })},
        {"an own row without score", with([](Answer& a) { a.ownRow = "{\"NumId\":4}"; })},
        {"a negative score", with([](Answer& a) { a.ownRow = ownRow(4, -5); })},
    };
    // The refused answers go first, while the panel is still waiting. After an accepted one the
    // rank label and the loading sign would have changed, and these expectations could no longer
    // tell a refusal from an old result.
    for (const auto& c : ignored) {
        SCOPED_TRACE(c.what);
        post(c.answer);
        EXPECT_EQ("-", text(panel->getRootWidget(), "txt_rank"));
        EXPECT_EQ(0, shown);
        EXPECT_TRUE(panel->getLoading()->isVisible());
    }

    // The unchanged answer arrives under the second notification name, which the panel has to
    // accept just like the default one.
    post(with([](Answer&) {}), "INT_RANKING_END_MODE_DATA");
    EXPECT_EQ("4", text(panel->getRootWidget(), "txt_rank"));
    EXPECT_EQ("7", text(panel->getRootWidget(), "txt_floor_num"));
    EXPECT_EQ("99", text(panel->getRootWidget(), "txt_score"));
    EXPECT_EQ(1, shown);
    EXPECT_FALSE(panel->getLoading()->isVisible());

    // Whether the panel still reacts is read from the counter and not from the panel, which may be
    // gone once the scene lets go of it.
    panel->removeFromParent();
    post(with([](Answer&) {}));
    EXPECT_EQ(1, shown) << "off the stage the panel no longer listens";
}

TEST_F(TowerEntry, TheRankPanelOfEachTowerOpensItsLeaderboard)
{
    const struct {
        int mode;
        const char* board;
        // The season board's name ends in a season number, so the table holds its beginning and
        // the check asks that the board id starts with it, at position 0.
        int leaderboard;
    } cases[] = {{5, kTowerBoard, 405}, {6, "RVQ_SEASON_SCORE_", 442}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EndlessRankSmallUI* panel = EndlessRankSmallUI::create(c.mode);
        ASSERT_NE(nullptr, panel);
        m_engine.scene()->addChild(panel);
        EXPECT_EQ(0u, panel->getBoardId().find(c.board));
        // Calls the touch handler directly with the end of a touch; the sender may be null here.
        // The tap on the real widget is covered by the test of both entry screens' buttons.
        panel->onClickDetail(nullptr, engine::ui::TOUCH_EVENT_ENDED);
        EXPECT_TRUE(UIManager::shareManager()->hasUIObject(c.leaderboard));
        UIManager::shareManager()->removeUIByID(c.leaderboard);
        panel->removeFromParent();
    }
    EXPECT_EQ(nullptr, EndlessRankSmallUI::create(7)) << "no tower of that mode";
}

TEST_F(TowerEntry, WithARunLeftFightOpensTheTowerAndClosesTheEntryAndTheHub)
{
    // The hub has to be open beforehand, otherwise the check that fight closes it would hold
    // without proving anything.
    UIManager::shareManager()->showUIById(EndlessTowerEnterView::kHubUi, nullptr);
    EndlessTowerEnterView* entry = open<EndlessTowerEnterView>(EndlessTowerEnterView::kUiId);
    ASSERT_NE(nullptr, entry);
    engine::ui::Widget* root = entry->getRootWidget();
    EXPECT_TRUE(isOpen(NetworkConnectLayer::kUiId)) << "the counter query waits behind the overlay";
    // The answer of one run fills the label and hides the add button; with a run left, fight goes
    // to the tower and not to the buy popup.
    answerCounter("gameTowerNum", 1);
    EXPECT_EQ("1", text(root, "txt_num"));
    EXPECT_FALSE(shown(root, "btn_add"));
    tap(root, "btn_fight");
    EXPECT_EQ(5, DataManager::shareDataManager()->getCurrentMissionType());
    EXPECT_TRUE(isOpen(404));
    EXPECT_FALSE(isOpen(EndlessTowerEnterView::kUiId));
    EXPECT_FALSE(isOpen(EndlessTowerEnterView::kHubUi));
}


// The sample endless tower sells three runs a day for 50, 100 and 200 diamonds; the buy counter
// starts at 5.
TEST_F(TowerEntry, WithoutRunsFightSellsARunPricedByTheRunsBoughtToday)
{
    // The price follows from the runs already bought. Two left of three means one bought and the
    // second price, 100; one left means two bought and the third, 200. Five left is more than the
    // three on sale, so nothing counts as bought and the first price, 50, applies.
    const struct {
        const char* what;
        int stored;
        int buysLeft;
        int price;
    } cases[] = {
        {"never stored: the reset value", -1000, 5, 50},
        {"two left of three", 2, 2, 100},
        {"one left", 1, 1, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The value -1000 marks the case that stores nothing. It has to stay first in the table,
        // because a counter stored by an earlier case would remain for the following ones.
        if (c.stored != -1000) {
            setCounter("gameTowerBuyNum", c.stored);
        }
        EndlessTowerEnterView* entry = open<EndlessTowerEnterView>(EndlessTowerEnterView::kUiId);
        ASSERT_NE(nullptr, entry);
        // Every pass opens a new entry screen with its own query, so the zero is answered again
        // each time.
        answerCounter("gameTowerNum", 0);
        EXPECT_EQ("0", text(entry->getRootWidget(), "txt_num"));
        EXPECT_TRUE(shown(entry->getRootWidget(), "btn_add"));
        tap(entry->getRootWidget(), "btn_fight");
        auto* buy = screenOf<EndlessBuyGameCountView>(UIManager::shareManager()->getUIObject(410));
        ASSERT_NE(nullptr, buy);
        EXPECT_EQ(c.buysLeft, buy->getBuysLeft());
        EXPECT_EQ(c.price, buy->getPrice());
        EXPECT_EQ(5, buy->getMode());
        EXPECT_EQ(std::to_string(c.price), text(buy->getRootWidget(), "txt_num"));
        EXPECT_EQ(c.buysLeft, counter("gameTowerBuyNum"));
        EXPECT_FALSE(isOpen(404)) << "no run without a run left";
        // The popup and the entry are both closed so that the next case opens them anew and reads
        // its own stored counter.
        UIManager::shareManager()->removeUIByID(410);
        UIManager::shareManager()->removeUIByID(EndlessTowerEnterView::kUiId);
        settle();
    }

    // With no buys left the add button must end in a toast instead of the popup. The buy counter's
    // answer already raises one toast and the tap a second, which is why two are expected.
    setCounter("gameTowerBuyNum", 0);
    EndlessTowerEnterView* entry = open<EndlessTowerEnterView>(EndlessTowerEnterView::kUiId);
    ASSERT_NE(nullptr, entry);
    answerCounter("gameTowerNum", 0);
    answerCounter("gameTowerBuyNum", 0);
    tap(entry->getRootWidget(), "btn_add");
    EXPECT_FALSE(isOpen(410));
    const std::vector<std::string> toasts = qvtest::toastTitles();
    EXPECT_EQ(2u, toasts.size()) << "the buy counter's answer and the touch";
    // The emptiness test protects back(), since the failed size expectation above it does not stop
    // the test.
    EXPECT_EQ(VZLanguage::share()->getString("购买已达上限,今日无法购买"), toasts.empty() ? "" : toasts.back());
}

TEST_F(TowerEntry, BuyingARunSpendsDiamondsAndStartsTheRunAfresh)
{
    // A run with an open floor and a used hero exists before the purchase, so that the empty
    // stores checked further down can only come from buying.
    startRun(5);
    EndlessTowerEnterView* entry = open<EndlessTowerEnterView>(EndlessTowerEnterView::kUiId);
    ASSERT_NE(nullptr, entry);
    answerCounter("gameTowerNum", 0);
    tap(entry->getRootWidget(), "btn_add");
    auto* buy = screenOf<EndlessBuyGameCountView>(UIManager::shareManager()->getUIObject(410));
    ASSERT_NE(nullptr, buy);

    // Takes away the whole diamond balance and adds 49, so the amount is exact whatever the sample
    // save starts with, one short of the price of 50.
    save()->subVirNumber(410, 2, static_cast<int64_t>(save()->getVirNumber(2)), true);
    save()->addVirNumber(2, 49, true);
    tap(buy->getRootWidget(), "btn_sure");
    EXPECT_TRUE(isOpen(410)) << "49 diamonds do not pay 50";
    EXPECT_EQ(0, counter("gameTowerNum"));
    EXPECT_EQ(49, save()->getVirNumber(2));

    // 49 + 51 makes 100 diamonds; the purchase takes 50 and leaves 50. It also raises the runs
    // from 0 to 1 and lowers the buys left from the reset value 5 to 4.
    save()->addVirNumber(2, 51, true);
    tap(buy->getRootWidget(), "btn_sure");
    EXPECT_FALSE(isOpen(410));
    EXPECT_EQ(50, save()->getVirNumber(2));
    EXPECT_EQ(1, counter("gameTowerNum"));
    EXPECT_EQ(4, counter("gameTowerBuyNum"));
    EXPECT_TRUE(getEndlessFloorUserData(5)->getData().missions.empty()) << "a bought run starts on the first floor";
    EXPECT_TRUE(getEndlessRoleUserData(5)->getBattleHero(true).empty()) << "with every hero alive";
    EXPECT_EQ("1", text(entry->getRootWidget(), "txt_num")) << "the entry screen shows the bought run";
    EXPECT_FALSE(shown(entry->getRootWidget(), "btn_add"));
    // The entry stayed open under the popup and must use the new count, so the same button that
    // would sell a run at zero now opens the tower.
    tap(entry->getRootWidget(), "btn_fight");
    EXPECT_TRUE(isOpen(404));
}

TEST_F(TowerEntry, TheCounterQueryTimingOutClosesTheEntryScreen)
{
    EndlessTowerEnterView* entry = open<EndlessTowerEnterView>(EndlessTowerEnterView::kUiId);
    ASSERT_NE(nullptr, entry);
    // The time-out notice names its owner as the sender. Sent with the test's own listener it
    // belongs to somebody else, and the entry must stay open.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_NETWORK_CONNNECT_TINE_OUT", m_listener);
    EXPECT_TRUE(isOpen(EndlessTowerEnterView::kUiId)) << "another screen's time-out";
    // No counter answer is given here, so the overlay runs into its own time limit. The frame
    // budget is that limit plus one second, at 30 frames a second.
    EXPECT_TRUE(m_engine.stepUntil([] { return !isOpen(EndlessTowerEnterView::kUiId); },
                                   (NetworkConnectLayer::kSeconds + 1) * 30));
    EXPECT_FALSE(isOpen(NetworkConnectLayer::kUiId));
}

TEST_F(TowerEntry, TheWeeklyRewardIsPaidOnceAndNotWhileItsPopupIsOpen)
{
    RankingWeekData* week = RankingWeekData::sharedManager();
    // The week's clock is set before the screen opens, as whether a reward is due depends on the
    // current time.
    week->updateTime(kToday);
    ASSERT_TRUE(week->getHasReward()) << "never claimed";
    EndlessTowerEnterView* entry = open<EndlessTowerEnterView>(EndlessTowerEnterView::kUiId);
    ASSERT_NE(nullptr, entry);
    answerCounter("gameTowerNum", 1);
    const double coins = save()->getVirNumber(1);
    const Answer weekly = lastWeeksFriends();

    // The popup is opened by hand to stand for a reward already on display. The answer that
    // arrives then must neither pay nor use up the claim, or the player would lose the reward.
    UIManager::shareManager()->showUIById(EndlessTowerEnterView::kWeekRewardUi, nullptr);
    post(weekly);
    EXPECT_EQ(coins, save()->getVirNumber(1)) << "the popup is open already";
    EXPECT_TRUE(week->getHasReward());
    UIManager::shareManager()->removeUIByID(EndlessTowerEnterView::kWeekRewardUi);

    post(weekly);
    EXPECT_TRUE(isOpen(EndlessTowerEnterView::kWeekRewardUi));
    EXPECT_EQ(coins + 2000, save()->getVirNumber(1)) << "rank 2 of 3 rows";
    auto* popup = screenOf<EndlessTowerWeekReward>(UIManager::shareManager()->getUIObject(EndlessTowerEnterView::kWeekRewardUi));
    ASSERT_NE(nullptr, popup);
    for (const auto& shown : {std::make_pair("txt_rank", "2"), std::make_pair("txt_reward_num", "2000")}) {
        auto* label = dynamic_cast<engine::ui::Label*>(popup->getRootWidget()->seekWidgetByName(shown.first));
        ASSERT_NE(nullptr, label) << shown.first;
        EXPECT_EQ(label->getStringValue(), shown.second);
    }
    EXPECT_FALSE(week->getHasReward());
    UIManager::shareManager()->removeUIByID(EndlessTowerEnterView::kWeekRewardUi);
    // The popup is closed before this third answer, so it is the claim itself, not the open popup,
    // that keeps it from paying again.
    post(weekly);
    EXPECT_EQ(coins + 2000, save()->getVirNumber(1)) << "claimed";
    EXPECT_FALSE(isOpen(EndlessTowerEnterView::kWeekRewardUi));
}


// A claim the save does not keep pays nothing: the coins and the claim time go together, the
// reward stays due and no popup says otherwise; the next answer pays it.
TEST_F(TowerEntry, AWeeklyClaimTheSaveRefusesPaysNothingAndStaysDue)
{
    RankingWeekData* week = RankingWeekData::sharedManager();
    week->updateTime(kToday);
    EndlessTowerEnterView* entry = open<EndlessTowerEnterView>(EndlessTowerEnterView::kUiId);
    ASSERT_NE(nullptr, entry);
    answerCounter("gameTowerNum", 1);
    const long long coins = save()->getVirAmount(1);
    // The coins are noted twice, from the save object and from the database row, because a refused
    // claim could leave one of them changed and the other not.
    const std::string stored = qvtest::firstCell(save()->getUserInfoDB(), "select num from virtualitem where itemid='1'");
    const Answer weekly = lastWeeksFriends();
    sqlite3* handle = save()->getUserInfoDB();
    // The trigger aborts an update of a row in the user table, while virtualitem, where the coins
    // are kept, stays writable. Unchanged coins therefore show that the payment does not go
    // through on its own when the rest of the claim fails.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(handle, "CREATE TRIGGER refuse BEFORE UPDATE ON user BEGIN SELECT RAISE(ABORT, 'x'); END",
                                      nullptr, nullptr, nullptr));
    post(weekly);
    EXPECT_FALSE(isOpen(EndlessTowerEnterView::kWeekRewardUi));
    EXPECT_EQ(coins, save()->getVirAmount(1));
    EXPECT_EQ(stored, qvtest::firstCell(handle, "select num from virtualitem where itemid='1'"));
    EXPECT_EQ("", save()->getSqlResult("ranking_week_time"));
    EXPECT_TRUE(week->getHasReward());

    // With the trigger gone the same answer is posted to the same screen, which shows that the
    // refused attempt left the claim open and the screen still listening.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(handle, "DROP TRIGGER refuse", nullptr, nullptr, nullptr));
    post(weekly);
    EXPECT_TRUE(isOpen(EndlessTowerEnterView::kWeekRewardUi));
    EXPECT_EQ(coins + 2000, save()->getVirAmount(1));
    EXPECT_FALSE(week->getHasReward());
}

// The season tower's entry screen, with the award list of season 2 read for package season 3.
class SeasonEntry : public TowerEntry {
protected:
    // Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. The
    // result can still be null, so callers assert it again before using it.
    SeasonTowerEnterView* openEntry()
    {
        SeasonTowerEnterView* entry = open<SeasonTowerEnterView>(SeasonTowerEnterView::kUiId);
        EXPECT_NE(nullptr, entry);
        return entry;
    }
    // Goes through the screens a season case may have left open, whether or not each one is, so
    // that the next case starts without them.
    void closeAll()
    {
        for (int id : {SeasonTowerEnterView::kUiId, SeasonTowerEnterView::kLastRewardUi, 410}) {
            UIManager::shareManager()->removeUIByID(id);
        }
        settle();
    }
    // The previous season's board answering with the own row.
    static void answerLastSeason(const std::string& row, int timeIndex = 0, const char* board = kLastBoard)
    {
        Answer answer;
        answer.board = board;
        answer.type = 3;
        answer.listClass = 1;
        answer.timeIndex = timeIndex;
        answer.ownRow = row;
        post(answer);
    }

    static constexpr const char* kLastBoard = "RVQ_SEASON_SCORE_2";
    // The first field is the season, and the fields after it belong to ranks 1, 2 and 3 by
    // position, each as name, coins, diamonds. Rank 1 gets 100 coins and 5 diamonds, rank 3 gets
    // 10 and 1; the middle field does not parse.
    static constexpr const char* kAwards = "2;first,100,5;not an award;third,10,1";
};

TEST_F(SeasonEntry, TheLastSeasonPaysTheAwardOfTheEntryAtTheRankOnce)
{
    const struct {
        const char* what;
        std::string row;
        int coins;
        int diamonds;
        // A null rank means that nothing is paid and no popup is expected.
        const char* rank;
    } cases[] = {
        {"rank 1", "{\"NumId\":1}", 100, 5, "1"},
        {"rank 2, whose line does not read", "{\"NumId\":2}", 0, 0, nullptr},
        {"rank 3 keeps its own line", "{\"NumId\":3}", 10, 1, "3"},
        {"a rank past the list", "{\"NumId\":4}", 0, 0, nullptr},
        {"no rank", "{\"Name\":\"me\"}", 0, 0, nullptr},
        {"an unreadable row", "oops", 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left season 2 marked as handled, so the mark goes back to 1; otherwise
        // the entry would not ask for the last season's board at all.
        save()->setSeasonAwardData(1);
        const double coins = save()->getVirNumber(1);
        const double diamonds = save()->getVirNumber(2);
        SeasonTowerEnterView* entry = openEntry();
        ASSERT_NE(nullptr, entry);
        // Package season 3 makes season 2 the previous one. It matches the list's first field and
        // is newer than the handled season 1, so the entry takes the board ending in 2.
        entry->readSeasonAward(3, kAwards);
        EXPECT_EQ(kLastBoard, entry->getLastBoardId());
        ASSERT_EQ(3u, entry->getAwards().size());
        // An unreadable line is kept with index -1 instead of being dropped. Without it the third
        // line would move up and be paid to rank 2.
        EXPECT_EQ(-1, entry->getAwards()[1].index) << "the unread line keeps its place";

        answerLastSeason(c.row);
        EXPECT_EQ(coins + c.coins, save()->getVirNumber(1));
        EXPECT_EQ(diamonds + c.diamonds, save()->getVirNumber(2));
        EXPECT_EQ(2, save()->getSeasonAwardData()) << "the season counts as handled";
        auto* popup = screenOf<SeasonLastReward>(UIManager::shareManager()->getUIObject(SeasonLastReward::kUiId));
        EXPECT_EQ(c.rank != nullptr, popup != nullptr);
        if (popup && c.rank) {
            engine::ui::Widget* root = popup->getRootWidget();
            EXPECT_EQ(c.rank, text(root, "txt_rank"));
            EXPECT_EQ(std::to_string(c.coins), text(root, "txt_coin_reward_num"));
            EXPECT_EQ(std::to_string(c.diamonds), text(root, "txt_diamond_reward_num"));
            EXPECT_TRUE(shown(root, "img_chest"));
            tap(root, "btn_sure");
            EXPECT_FALSE(isOpen(SeasonLastReward::kUiId));
        }
        // This answer would be worth 100 coins by itself, so an unchanged balance shows that the
        // first answer settled the season, even where it paid nothing.
        answerLastSeason("{\"NumId\":1}");
        EXPECT_EQ(coins + c.coins, save()->getVirNumber(1)) << "a second answer pays nothing";
        closeAll();
    }
}

// Each case breaks one condition for asking: a list of season 1 when season 2 is the previous one,
// a list without awards, or a season already handled. The board id then stays empty, and an answer
// from season 2's board finds nobody waiting and leaves the handled mark alone.
TEST_F(SeasonEntry, OnlyTheAwardsOfThePreviousUnhandledSeasonAskForItsBoard)
{
    const struct {
        const char* what;
        const char* text;
        int handled;
    } cases[] = {
        {"awards of an older season", "1;first,100,5", 0},
        {"no award line", "2", 0},
        {"no award text", "", 0},
        {"season 2 handled already", kAwards, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        save()->setSeasonAwardData(c.handled);
        SeasonTowerEnterView* entry = openEntry();
        ASSERT_NE(nullptr, entry);
        entry->readSeasonAward(3, c.text);
        EXPECT_EQ("", entry->getLastBoardId());
        answerLastSeason("{\"NumId\":1}");
        EXPECT_FALSE(isOpen(SeasonLastReward::kUiId));
        EXPECT_EQ(c.handled, save()->getSeasonAwardData());
        closeAll();
    }
}

TEST_F(SeasonEntry, AfterTheLastSeasonsAnswerTheScreenStillFollowsItsCounters)
{
    save()->setSeasonAwardData(1);
    SeasonTowerEnterView* entry = openEntry();
    ASSERT_NE(nullptr, entry);
    answerCounter("gameSeasonNum", 0);
    entry->readSeasonAward(3, kAwards);
    // Each of these two answers is wrong in one point, the period index or the board. Either would
    // pay rank 1 and mark the season as handled if it were taken.
    answerLastSeason("{\"NumId\":1}", 1);
    answerLastSeason("{\"NumId\":1}", 0, "RVQ_SEASON_SCORE_3");
    EXPECT_EQ(1, save()->getSeasonAwardData()) << "answers of another period or board are not the last season's";
    // Rank 5 lies past the three entries, so the season is marked as handled without a reward
    // popup that would lie over the fight button.
    answerLastSeason("{\"NumId\":5}");
    EXPECT_EQ(2, save()->getSeasonAwardData());

    tap(entry->getRootWidget(), "btn_fight");
    auto* buy = screenOf<EndlessBuyGameCountView>(UIManager::shareManager()->getUIObject(410));
    ASSERT_NE(nullptr, buy);
    EXPECT_EQ(5, buy->getBuysLeft()) << "the season buy counter was never stored";
    EXPECT_EQ(100, buy->getPrice());
    // Adding the full price of 100 makes the purchase possible whatever the save held before.
    save()->addVirNumber(2, 100, true);
    tap(buy->getRootWidget(), "btn_sure");
    EXPECT_EQ(1, counter("gameSeasonNum"));
    EXPECT_EQ(4, counter("gameSeasonBuyNum"));
    EXPECT_EQ("1", text(entry->getRootWidget(), "txt_num")) << "the bought run shows at once";
    EXPECT_FALSE(shown(entry->getRootWidget(), "btn_add"));
}

TEST_F(SeasonEntry, TheSeasonFightLeavesTheHubOpenBelowTheSeasonTower)
{
    // The hub is opened first here as well, but unlike the endless tower's fight, which closes it,
    // this one has to leave it open.
    UIManager::shareManager()->showUIById(EndlessTowerEnterView::kHubUi, nullptr);
    SeasonTowerEnterView* entry = openEntry();
    ASSERT_NE(nullptr, entry);
    answerCounter("gameSeasonNum", 1);
    tap(entry->getRootWidget(), "btn_fight");
    EXPECT_EQ(6, DataManager::shareDataManager()->getCurrentMissionType());
    EXPECT_TRUE(isOpen(441));
    EXPECT_FALSE(isOpen(SeasonTowerEnterView::kUiId));
    EXPECT_TRUE(isOpen(EndlessTowerEnterView::kHubUi));
}


TEST_F(TowerEntry, HelpRankAndCloseButtonsOfBothEntryScreens)
{
    const struct {
        int entry;
        const char* help;
        int leaderboard;
    } cases[] = {
        {EndlessTowerEnterView::kUiId, "无尽之塔帮助", 405},
        {SeasonTowerEnterView::kUiId, "无尽地牢帮助", 442},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // Both screens are reached through their common base, so one loop checks the buttons they
        // share.
        auto* entry = open<TowerEnterScreen>(c.entry);
        ASSERT_NE(nullptr, entry);
        // Zero runs keep the add button visible, which the purchase steps below need. The key has
        // to be that of the screen under test, since each entry follows its own counter.
        answerCounter(c.entry == EndlessTowerEnterView::kUiId ? "gameTowerNum" : "gameSeasonNum", 0);
        tap(entry->getRootWidget(), "btn_help");
        auto* rules = screenOf<RuleLayer>(UIManager::shareManager()->getUIObject(RuleLayer::kUiId));
        ASSERT_NE(nullptr, rules);
        EXPECT_EQ(VZLanguage::share()->getString(c.help), text(rules->getRootWidget(), "txt_content"));
        UIManager::shareManager()->removeUIByID(RuleLayer::kUiId);
        settle();

        // The detail area belongs to the rank panel's own layout, so the search starts from the
        // panel's root.
        tap(entry->getRankPanel()->getRootWidget(), "lay_rank_detail");
        EXPECT_TRUE(isOpen(c.leaderboard));
        UIManager::shareManager()->removeUIByID(c.leaderboard);
        settle();

        tap(entry->getRootWidget(), "btn_add");
        auto* buy = screenOf<EndlessBuyGameCountView>(UIManager::shareManager()->getUIObject(410));
        ASSERT_NE(nullptr, buy);
        tap(buy->getRootWidget(), "btn_back");
        EXPECT_FALSE(isOpen(410));
        tap(entry->getRootWidget(), "btn_add");
        // The popup closed by the back button is gone, so the reopened one is fetched again before
        // its close button is tapped.
        buy = screenOf<EndlessBuyGameCountView>(UIManager::shareManager()->getUIObject(410));
        ASSERT_NE(nullptr, buy);
        tap(buy->getRootWidget(), "btn_close");
        EXPECT_FALSE(isOpen(410));
        // The buy counter was never stored in this test and so reads its reset value, 5; a
        // purchase by either way out would have made it 4.
        EXPECT_EQ(5, counter(c.entry == EndlessTowerEnterView::kUiId ? "gameTowerBuyNum" : "gameSeasonBuyNum"))
            << "leaving the popup buys nothing";

        tap(entry->getRootWidget(), "btn_close");
        EXPECT_FALSE(isOpen(c.entry));
    }
}

} // namespace
