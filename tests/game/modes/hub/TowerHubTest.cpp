/*
 * Checks the hub that leads to the endless tower, the season tower and the arena. The hub asks the
 * host for the time when it opens and again when the season button is pressed; the tests answer
 * with a chosen moment. That moment is looked up in the kept season schedule and decides the line
 * on the hub, and after a press whether the season opens or a message appears. Other tests leave a
 * query unanswered, or cancel an arena request while its reply is still on the way.
 */
#include "engine/widgets/Label.h"
#include "game/common/StringUtils.h"
#include "game/modes/arena/ArenaMain.h"
#include "game/modes/hub/EndlessMainView.h"
#include "game/modes/towers/records/SeasonData.h"
#include "game/modes/towers/records/SeasonDataItem.h"
#include "game/modes/towers/records/SeasonKeyData.h"
#include "game/ui/screens/MessageBox2.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetChildSetters.h"
#include "tests/game/modes/arena/ArenaFixture.h"

#include <algorithm>

using arenatest::ArenaFixture;
using arenatest::tr;

namespace {

const engine::ui::TouchEventType kDown = engine::ui::TOUCH_EVENT_BEGAN;
const engine::ui::TouchEventType kUp = engine::ui::TOUCH_EVENT_ENDED;
const int kEndlessEnter = 403;
const int kSeasonEnter = 440;
const int kWaitOverlay = 500;

// Season 1 is the one the sample package serves.
const char* const kSchedule = "1,2026-03-01 00:00:00,2026-03-31 23:59:59;"
                              "0,2026-04-01 00:00:00,2026-04-09 23:59:59;"
                              "1,2026-04-10 00:00:00,2026-04-30 23:59:59;"
                              "2,2026-05-01 00:00:00,2026-05-31 23:59:59;"
                              "0,2026-06-01 00:00:00,2026-06-09 23:59:59;"
                              "3,2026-06-10 00:00:00,2026-06-30 23:59:59;"
                              "0,2026-07-01 00:00:00,2026-07-09 23:59:59";

// Keeps its own parsed copy of the schedule that the hub reads, so a test can name a moment by the
// index of an entry.
class TowerHub : public ArenaFixture {
protected:
    void SetUp() override
    {
        ArenaFixture::SetUp();
        // Connects the hooks to the host, whose answers the tests then supply through
        // answerTime().
        HookConnections::connectHost();
        ASSERT_TRUE(m_schedule.init(kSchedule));
        hub->setSeasonNowData(kSchedule);
    }

    EndlessMainView* open()
    {
        ui()->showUIById(EndlessMainView::kUiId, nullptr);
        // One frame runs before the view is handed over, so its opening work is done when a test
        // looks at it.
        m_engine.step();
        return screenOf<EndlessMainView>(ui()->getUIObject(EndlessMainView::kUiId));
    }

    // A moment inside the schedule entry of that index.
    long long during(int entry) const { return m_schedule.getItems()[static_cast<size_t>(entry)].startTime + 3600; }

    // The host's answer to a time query.
    static void answerTime(int action, long long seconds)
    {
        // Only the seconds differ between calls while the date text stays fixed, so the expected
        // results follow from the seconds. The action tells the view which of its two queries is
        // answered.
        InterfaceManager::queryTimeCallBack("2026-01-01 00:00:00", action, "", std::to_string(seconds));
    }

    static std::string seasonText(EndlessMainView* view)
    {
        auto* label = dynamic_cast<engine::ui::Label*>(view->getRootWidget()->getChildByName("txt_season_title"));
        // A missing label gives a text of its own, so it cannot be mistaken for a label that was
        // emptied.
        return label ? label->getStringValue() : "<none>";
    }

    static MessageBox2* box() { return screenOf<MessageBox2>(ui()->getUIObject(MessageBox2::kUiId)); }

    static std::string boxText(MessageBox2* message) { return text(message->getRootWidget(), "txt_message"); }

    SeasonData m_schedule;
};

TEST_F(TowerHub, TheSeasonLineAndTheSeasonButtonFollowTheSchedule)
{
    const std::string nextStart = "2026-04-10";
    // Entry 0 is season 1, which opens. Entry 3 is season 2, which needs a newer package. The gaps
    // differ by what follows them: after entry 1 comes season 1 again, so its date is announced;
    // after entry 4 comes season 3, so an update is asked for; after entry 6 comes nothing. An
    // actionId of -1 marks the row without a message.
    const struct {
        int entry;
        std::string line;
        std::string message;
        int actionId;
    } cases[] = {
        {0, replaceString(tr("赛季%d"), "%d", "1", 1), "", -1},
        {3, tr("新的赛季已经开始，请尽快更新安装包"), tr("新的赛季已经开始，请尽快更新安装包_ms"), 1},
        {1, replaceString(tr("下一赛季将于%s开启"), "%s", nextStart, 1),
         replaceString(tr("下一赛季将于%s开启_ms"), "%s", nextStart, 1), 0},
        {4, tr("请更新安装包，新的赛季即将开始"), tr("请更新安装包，新的赛季即将开始_ms"), 1},
        {6, tr("赛季处于空档期"), tr("赛季处于空档期_ms"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EndlessMainView* view = open();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getPendingAction(), EndlessMainView::kEntryTimeAction);
        answerTime(EndlessMainView::kEntryTimeAction, during(c.entry));
        EXPECT_EQ(seasonText(view), c.line);
        EXPECT_FALSE(ui()->hasUIObject(MessageBox2::kUiId)) << "the entry shows no message";

        // Both halves of the tap are sent, and only then is the second query expected to be
        // pending.
        view->onSeason(nullptr, kDown);
        view->onSeason(nullptr, kUp);
        EXPECT_EQ(view->getPendingAction(), EndlessMainView::kSeasonTimeAction);
        // The schedule is consulted again with this second answer; the one given on entry is not
        // enough to open the season.
        answerTime(EndlessMainView::kSeasonTimeAction, during(c.entry));
        m_engine.step();
        if (c.actionId < 0) {
            EXPECT_TRUE(ui()->hasUIObject(kSeasonEnter));
            EXPECT_EQ(SeasonKeyData::sharedManager()->getCurrentSeason(), 1);
            EXPECT_FALSE(ui()->hasUIObject(MessageBox2::kUiId));
        } else {
            EXPECT_FALSE(ui()->hasUIObject(kSeasonEnter));
            ASSERT_NE(box(), nullptr);
            EXPECT_EQ(boxText(box()), c.message);
            EXPECT_EQ(box()->getActionId(), c.actionId);
            // The box holds its delegate as the base type, so the view is converted to that base
            // before the two are compared.
            EXPECT_EQ(box()->getDelegate(), static_cast<MessageBoxDeleagte*>(view));
        }
        // Everything is closed so that the next row opens a new view, which sends its own entry
        // query.
        ui()->removeAllUiByMain();
        m_engine.step();
    }
}

TEST_F(TowerHub, WithoutASeasonTheLineIsEmptiedAndTheSeasonButtonTellsTheError)
{
    // A time of 0 lies long before the first entry. 1775000000 is late on 31 March 2026 in UTC,
    // within the dates of the normal schedule, so in the other rows only the kept text can be the
    // cause.
    const struct {
        const char* kept;
        long long time;
    } cases[] = {
        {kSchedule, 0},
        {"", 1775000000},
        {"x;", 1775000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        hub->setSeasonNowData(c.kept);
        EndlessMainView* view = open();
        ASSERT_NE(view, nullptr);
        // The line gets a text first; otherwise an empty one could simply mean that nothing had
        // been written yet.
        setWidgetChildText(view->getRootWidget(), "txt_season_title", "old", false);
        answerTime(EndlessMainView::kEntryTimeAction, c.time);
        EXPECT_EQ(seasonText(view), "");
        const size_t before = toasts().size();
        view->onSeason(nullptr, kUp);
        answerTime(EndlessMainView::kSeasonTimeAction, c.time);
        m_engine.step();
        // Counting from before the press shows that it adds exactly one toast.
        ASSERT_EQ(toasts().size(), before + 1);
        EXPECT_EQ(toasts().back(), tr("获取赛季数据失败，请稍后再次尝试。"));
        EXPECT_FALSE(ui()->hasUIObject(kSeasonEnter));
        ui()->removeAllUiByMain();
        m_engine.step();
    }
}

TEST_F(TowerHub, AnUnansweredTimeQueryClosesTheHubOnEntryOnly)
{
    EndlessMainView* view = open();
    ASSERT_NE(view, nullptr);
    // The notification carries an object other than the hub, which must take it as someone else's
    // time-out and stay open.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_NETWORK_CONNNECT_TINE_OUT", m_listener);
    EXPECT_TRUE(ui()->hasUIObject(EndlessMainView::kUiId)) << "another screen's time-out";
    // The time-out is reached by letting frames pass until the wait overlay goes, at most 150 of
    // them.
    ASSERT_TRUE(m_engine.stepUntil([] { return !ui()->hasUIObject(kWaitOverlay); }, 150));
    m_engine.step();
    EXPECT_FALSE(ui()->hasUIObject(EndlessMainView::kUiId));

    view = open();
    ASSERT_NE(view, nullptr);
    // This time the entry query is answered, so only the query of the season button runs out. The
    // hub then stays open and reports the error.
    answerTime(EndlessMainView::kEntryTimeAction, during(0));
    view->onSeason(nullptr, kUp);
    ASSERT_TRUE(m_engine.stepUntil([] { return !ui()->hasUIObject(kWaitOverlay); }, 150));
    m_engine.step();
    EXPECT_TRUE(ui()->hasUIObject(EndlessMainView::kUiId));
    // One copy is kept so that begin and end belong to the same vector; the error may stand
    // anywhere among the toasts.
    const std::vector<std::string> shown = toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), tr("获取赛季数据失败，请稍后再次尝试。")), shown.end());
}

TEST_F(TowerHub, TheArenaButtonStartsTheArenaAndAnyOtherButtonCancelsItsRequest)
{
    EndlessMainView* view = open();
    ASSERT_NE(view, nullptr);
    answerTime(EndlessMainView::kEntryTimeAction, during(0));
    view->onArena(nullptr, kUp);
    // True while the request for the arena is out, which is what makes the second press be
    // refused.
    EXPECT_TRUE(arena->isArenaMain());
    const size_t before = toasts().size();
    view->onArena(nullptr, kUp);
    ASSERT_EQ(toasts().size(), before + 1);
    EXPECT_EQ(toasts().back(), tr("匹配中")) << "refused while the request is out";

    view->onEndless(nullptr, kDown);
    // The request is dropped when the finger goes down, before the button opens its own screen on
    // release.
    EXPECT_FALSE(arena->isArenaMain());
    view->onEndless(nullptr, kUp);
    m_engine.step();
    EXPECT_TRUE(ui()->hasUIObject(kEndlessEnter));
    // The reply to the dropped request gets time to arrive, so a screen opened by it would be
    // noticed.
    settle();
    EXPECT_FALSE(ui()->hasUIObject(ArenaMain::kUiId)) << "the late reply opens nothing";

    // Cancelling must not block the arena for good: a new press sends a new request and opens the
    // screen.
    view->onArena(nullptr, kUp);
    settle();
    EXPECT_TRUE(ui()->hasUIObject(ArenaMain::kUiId));
    ui()->removeUIByID(ArenaMain::kUiId);

    view->onArena(nullptr, kUp);
    // Closing the hub drops the request as well, so its reply cannot open the arena after the hub
    // is gone.
    view->onClose(nullptr, kUp);
    EXPECT_FALSE(arena->isArenaMain());
    EXPECT_FALSE(ui()->hasUIObject(EndlessMainView::kUiId));
    settle();
    EXPECT_FALSE(ui()->hasUIObject(ArenaMain::kUiId));
}

} // namespace
