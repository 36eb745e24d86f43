/*
 * Drives the arena screens against a test account server and checks what they show, save and
 * request. The tests call the screens' handlers directly, or send a tap through the touch
 * dispatcher, and then read widgets, toasts and saved values. settle() lets outstanding replies
 * arrive, so checks placed before it see a screen with its request still out and checks after it
 * see the outcome. The fixtures derived from ArenaScreens prepare matching, battle results,
 * ranking and the shop. Input dispatching and the battle hooks are shared state that outlives a
 * test, so the tear-downs put both back.
 */
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/widgets/Button.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/VZMissionData.h"
#include "game/modes/arena/ArenaAddTurn.h"
#include "game/modes/arena/ArenaMain.h"
#include "game/modes/arena/ArenaMatching.h"
#include "game/modes/arena/ArenaRank.h"
#include "game/modes/arena/ArenaRankData.h"
#include "game/modes/arena/ArenaReceive.h"
#include "game/modes/arena/ArenaResult.h"
#include "game/modes/arena/ArenaShop.h"
#include "game/modes/arena/ArenaShopData.h"
#include "engine/scene/LabelTTF.h"
#include "game/data/hub/RoleData.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/modes/arena/ArenaFixture.h"

using arenatest::ArenaFixture;
using arenatest::tr;

namespace {

// Passed straight to a handler, this stands for a finger lifted from the button, so no real touch
// has to travel through the dispatcher.
const engine::ui::TouchEventType kUp = engine::ui::TOUCH_EVENT_ENDED;

// Opens screens by their id and hands them back as their own type; the fixtures for single screens
// further down build on it.
class ArenaScreens : public ArenaFixture {
protected:
    void TearDown() override
    {
        // A match search switches input off for the shared dispatcher. A test that stops halfway
        // through one would leave the next test unable to tap, so input is switched on again
        // whatever happened.
        dispatcher()->setDispatchEvents(true);
        ArenaFixture::TearDown();
    }

    // The screen is looked up again by id after it is shown, so the result is null when nothing of
    // that type was opened. Callers assert on it before they use it.
    template <typename Screen>
    Screen* open(int id)
    {
        ui()->showUIById(id, nullptr);
        return screen<Screen>(id);
    }

    template <typename Screen>
    static Screen* screen(int id)
    {
        return screenOf<Screen>(ui()->getUIObject(id));
    }

    static engine::TouchDispatcher* dispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }
};

TEST_F(ArenaScreens, TheHubNamesTheMatchOfThePhaseAndStartsIt)
{
    // One row per phase. Phase 0 leads to matching state 1 and greys the world button (77 in each
    // channel); phase 1 leads to state 2 and leaves the button white.
    const struct {
        int phase;
        const char* title;
        const char* days;
        engine::Color3B world;
        int matchingState;
    } cases[] = {
        {0, "晋级比赛", "周一~周五", engine::Color3B(77, 77, 77), 1},
        {1, "自由比赛", "周六~周日", engine::Color3B(255, 255, 255), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        arena->setOpenArenaType(c.phase);
        // This local hides the hub that other tests in this file read the current mission from.
        ArenaMain* hub = open<ArenaMain>(ArenaMain::kUiId);
        ASSERT_NE(nullptr, hub);
        engine::ui::Widget* root = hub->getRootWidget();
        EXPECT_EQ(tr(c.title), text(root, "lab_promition_title"));
        EXPECT_EQ(tr(c.days), text(root, "lab_promition_day"));
        EXPECT_EQ(tr("世界比赛"), text(root, "lab_world_title"));
        const engine::Color3B tint = root->seekWidgetByName("btn_world")->getColor();
        EXPECT_EQ(c.world.r, tint.r);
        EXPECT_EQ(c.world.g, tint.g);

        hub->onPromition(nullptr, kUp);
        // The hub is replaced by the matching screen within the handler itself, so both checks
        // come before settle().
        EXPECT_FALSE(ui()->hasUIObject(ArenaMain::kUiId));
        EXPECT_TRUE(ui()->hasUIObject(ArenaMatching::kUiId));
        EXPECT_EQ(c.matchingState, arena->getMatchingState());
        settle();
        ui()->removeUIByID(ArenaMatching::kUiId);
    }
    // Two passes, two matching screens opened, two requests for the player's own data.
    EXPECT_EQ(2u, targets("findpvpobject.json").size());
}

// The layouts nest every button in a panel: a finger on a close button must reach it.
TEST_F(ArenaScreens, CloseButtonsInsidePanelsAnswerATap)
{
    const int screens[] = {ArenaMain::kUiId, ArenaMatching::kUiId, ArenaRank::kUiId, ArenaAddTurn::kUiId};
    for (const int id : screens) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(ui()->showUIById(id, nullptr));
        // The layer gets some frames to run before its button is measured and tapped.
        m_engine.step(15);
        UIObject* shown = ui()->getUIObject(id);
        ASSERT_NE(nullptr, shown);
        engine::Node* close = shown->getLayer()->getDescendantByName("btn_close");
        ASSERT_NE(nullptr, close);
        // rfind with start position 0 can only match at the beginning, so this asks whether the
        // parent's name starts with "panel_bg". The test would prove nothing about nesting if the
        // button hung directly on the root.
        ASSERT_EQ(0u, close->getParent()->getName().rfind("panel_bg", 0));
        const engine::Size size = close->getContentSize();
        // The dispatcher takes world coordinates. The middle of the button is half its size in its
        // own space and is converted through all of its parents.
        const engine::Point at = close->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        dispatcher()->touchBegan(1, at);
        dispatcher()->touchEnded(1, at);
        m_engine.step(2);
        EXPECT_FALSE(ui()->hasUIObject(id));
        // EXPECT does not end the test, so a screen that failed to close is removed here and
        // cannot cover the next one.
        ui()->removeUIByID(id);
    }
}

TEST_F(ArenaScreens, TheWorldButtonNeedsTheWorldPhaseAndTheQualification)
{
    // The rows with a toast each break one condition, the phase or the qualification; the last row
    // meets both.
    const struct {
        int phase;
        bool qualified;
        const char* toast;
    } cases[] = {
        {0, true, "世界比赛未开启"},
        {1, false, "未获取世界比赛进入资格"},
        {1, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        // Both conditions are set on the server, and they reach the hub through the request that
        // startArenaMain() sends.
        m_server.setPhase(c.phase);
        m_server.setWorldQualified(c.qualified);
        ASSERT_TRUE(arena->startArenaMain());
        settle();
        ArenaMain* hub = screen<ArenaMain>(ArenaMain::kUiId);
        ASSERT_NE(nullptr, hub);
        // With the state at 0 beforehand, a refusal must still read 0 afterwards, while the
        // accepted press must read 3.
        arena->setMatchingState(0);
        hub->onWorld(nullptr, kUp);
        // A non-empty toast marks a refused press. The hub then stays open and has to be removed
        // by hand before the next row starts the arena again.
        if (*c.toast) {
            EXPECT_EQ(tr(c.toast), toasts().back());
            EXPECT_TRUE(ui()->hasUIObject(ArenaMain::kUiId));
            EXPECT_EQ(0, arena->getMatchingState());
            ui()->removeUIByID(ArenaMain::kUiId);
            continue;
        }
        EXPECT_FALSE(ui()->hasUIObject(ArenaMain::kUiId));
        EXPECT_EQ(3, arena->getMatchingState());
        // The matching screen opens with the reply.
        EXPECT_FALSE(ui()->hasUIObject(ArenaMatching::kUiId));
        settle();
        EXPECT_TRUE(ui()->hasUIObject(ArenaMatching::kUiId));
    }
}

TEST_F(ArenaScreens, TheRulesJoinTheThreeEntriesWithLineBreaks)
{
    ArenaMain* hub = open<ArenaMain>(ArenaMain::kUiId);
    ASSERT_NE(nullptr, hub);
    const std::string rules = ArenaMain::rulesText();
    EXPECT_EQ(std::string::npos, rules.find("↓"));
    // substr counts bytes, and a Chinese character takes three of them in UTF-8, so this looks for
    // the first character of the free match entry. Finding it at position 0 shows that this entry
    // comes first.
    const size_t free = rules.find(tr("自由比赛说明").substr(0, 3));
    EXPECT_EQ(0u, free);
    // The last entry ends with a line break too, not only the ones that are followed by another.
    EXPECT_EQ('\n', rules.back());
    hub->onInfo(nullptr, kUp);
    EXPECT_TRUE(ui()->hasUIObject(304));
}

// A turn costs 10000 plus the step times the number of turns already bought that day, and that
// number stops growing at 19.
TEST_F(ArenaScreens, TurnPricesRiseByTheStepUpToTheTwentiethTurnOfTheDay)
{
    const int step = 500;
    // For 18 bought and 3 more, the multipliers are 18, 19 and 19 instead of 18, 19 and 20: 30000
    // + 56 * 500 = 58000. From 25 bought on, each turn costs the flat top price of 10000 + 19 *
    // 500 = 19500.
    const struct {
        int bought;
        int count;
        // The last row adds up to 5,849,905,000, which does not fit in 32 bits, so the sum has to
        // be formed in 64 bits all the way.
        int64_t price;
    } cases[] = {
        {0, 1, 10000},
        {0, 3, 3 * 10000 + (0 + 1 + 2) * step},
        {18, 3, 3 * 10000 + (18 + 19 + 19) * step},
        {25, 2, 2 * (10000 + 19 * step)},
        // A count far past what a day holds stays exact.
        {0, 300000, 300000LL * 10000 + (19LL * 20 / 2 + 19LL * (300000 - 20)) * step},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.price, ArenaAddTurn::turnPrice(c.bought, c.count, step)) << c.bought << " + " << c.count;
    }
}

TEST_F(ArenaScreens, BuyingTurnsSpendsCoinsAndCountsThemForTheDay)
{
    listen("EVENT_ARENA_TURN_UPDATA");
    // The turns left (2) and the turns bought today (4) start from different values, so a purchase
    // written to the wrong key would show.
    save->setIntForKey("ArenaBattleTurn", 2);
    save->setIntForKey("ArenaBattleTurnBuyTurn", 4);
    save->setVirNumber(1, 25000, true);
    ArenaAddTurn* shop = open<ArenaAddTurn>(ArenaAddTurn::kUiId);
    ASSERT_NE(nullptr, shop);
    engine::ui::Widget* root = shop->getRootWidget();
    // Without a host answer the price step reads as 0: every turn costs the base price.
    EXPECT_EQ(10000, shop->getPrice());
    // The count begins at 1 and cannot be reduced below it.
    shop->onReduce(nullptr, kUp);
    EXPECT_EQ(1, shop->getCount());
    shop->onAdd(nullptr, kUp);
    shop->onAdd(nullptr, kUp);
    EXPECT_EQ("3", text(root, "lab_turn"));
    EXPECT_EQ("30000", text(root, "lab_cost"));
    // Three turns cost 30000 and only 25000 is owned, so the cost is drawn with a red part of 255.
    // Once the cost is affordable the red part goes back to 0.
    EXPECT_EQ(255, root->seekWidgetByName("lab_cost")->getColor().r);

    // Short of coins: the toast, nothing spent, the screen stays.
    shop->onBuy(nullptr, kUp);
    EXPECT_EQ(tr("金币不足"), toasts().back());
    EXPECT_EQ(25000, save->getVirNumber(1));
    EXPECT_TRUE(ui()->hasUIObject(ArenaAddTurn::kUiId));
    EXPECT_TRUE(m_posts.empty());

    // Back to two turns, which cost 20000 and can be paid from the 25000.
    shop->onReduce(nullptr, kUp);
    EXPECT_EQ(0, root->seekWidgetByName("lab_cost")->getColor().r);
    shop->onBuy(nullptr, kUp);
    // 25000 - 20000 leaves 5000. The two turns are added to both counters, so 2 becomes 4 and 4
    // becomes 6.
    EXPECT_EQ(5000, save->getVirNumber(1));
    EXPECT_EQ(4, save->getIntForKey("ArenaBattleTurn", 0));
    EXPECT_EQ(6, save->getIntForKey("ArenaBattleTurnBuyTurn", 0));
    // Exactly one event in the list also proves that the refused attempt before it posted nothing.
    EXPECT_EQ(std::vector<std::string>{"EVENT_ARENA_TURN_UPDATA"}, m_posts);
    EXPECT_FALSE(ui()->hasUIObject(ArenaAddTurn::kUiId));
}

// The images of the hero frames of one side, by order: the hero shown or "".
std::vector<bool> heroImages(engine::ui::Widget* root, const char* side)
{
    std::vector<bool> shown;
    for (int order = 1; order <= 3; ++order) {
        const std::string frame = std::string("img_") + side + "_hero" + std::to_string(order) + "_bg";
        // A filled slot carries a child with the hero image tag; an empty slot has its frame but
        // no such child.
        shown.push_back(root->seekWidgetByName(frame)->getChildByTag(ArenaMatching::kHeroImageTag) != nullptr);
    }
    return shown;
}

// Adds helpers for the matching screen. The states used here are the ones the hub sets: 1 and 2
// for the match of phase 0 and 1, and 3 for the world match.
class ArenaMatchingScreen : public ArenaScreens {
protected:
    ArenaMatching* openMatching(int state)
    {
        // The state has to be in place before the start, because the screen draws itself for the
        // kind of match it finds there.
        arena->setMatchingState(state);
        arena->startArenaMatching(true);
        // The screen opens without its data in states 1 and 2 and only with the reply in state 3,
        // so waiting here serves all of them.
        settle();
        return screen<ArenaMatching>(ArenaMatching::kUiId);
    }

    // battleData must be the text of a JSON array, because it is pasted unquoted into the object
    // that holds it.
    void putRival(const std::string& battleData)
    {
        qvserver::AccountServer::Player rival;
        rival.name = "Rival";
        rival.battleInfo = "{\"battleData\":" + battleData + "}";
        rival.fightNum = 777;
        m_server.putPlayer("rival", rival);
    }
};

TEST_F(ArenaMatchingScreen, MatchNeedsAHeroAndATurn)
{
    ArenaMatching* matching = openMatching(1);
    ASSERT_NE(nullptr, matching);
    // Each row fails just one condition: five turns but no hero, then a hero in slot 1 but no
    // turn. A line-up is written as pairs of slot and hero id, so "1;1002" puts hero 1002 in slot
    // 1.
    const struct {
        const char* lineUp;
        int turns;
        std::string toast;
    } cases[] = {
        {"", 5, tr("至少上阵") + "1" + tr("个英雄")},
        {"1;1002", 0, tr("次数不足")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        saveArenaLineUp(c.lineUp);
        save->setIntForKey("ArenaBattleTurn", c.turns);
        matching->onMatching(nullptr, kUp);
        EXPECT_EQ(c.toast, toasts().back());
        // The refusal happens before anything is sent, and input must stay on, since no reply
        // would come to switch it on again.
        EXPECT_EQ(0u, arena->pendingRequestCount());
        EXPECT_TRUE(dispatcher()->isDispatchEvents());
    }
}

TEST_F(ArenaMatchingScreen, AFoundOpponentSpendsATurnAndTheCountDownStartsTheBattle)
{
    // The rival fills orders 1 and 3 and leaves 2 empty, which tells placing by order apart from
    // filling the slots from the left.
    putRival("[{\"order\":1,\"heroId\":\"1003\",\"hp\":10,\"atk\":1,\"df\":1,\"crit\":1},"
             "{\"order\":3,\"heroId\":\"1004\",\"hp\":10,\"atk\":1,\"df\":1,\"crit\":1}]");
    saveArenaLineUp("3;1002");
    save->setIntForKey("ArenaBattleTurn", 1);
    ArenaMatching* matching = openMatching(2);
    ASSERT_NE(nullptr, matching);
    engine::ui::Widget* root = matching->getRootWidget();
    // Before a search the mark stands in for the enemy and the search text is hidden.
    EXPECT_TRUE(root->seekWidgetByName("img_enemy_mark")->isVisible());
    EXPECT_FALSE(root->seekWidgetByName("lab_matching")->isVisible());

    matching->onMatching(nullptr, kUp);
    // Input goes off as soon as the search starts. It stays off after the opponent is found, so
    // the player cannot leave during the count-down.
    EXPECT_FALSE(dispatcher()->isDispatchEvents());
    EXPECT_TRUE(root->seekWidgetByName("lab_matching")->isVisible());
    settle();
    EXPECT_EQ("Rival", text(root, "lab_enemy_name"));
    EXPECT_EQ(tr("战斗力") + ":777", text(root, "lab_enemy_power"));
    EXPECT_EQ((std::vector<bool>{true, false, true}), heroImages(root, "enemy"));
    EXPECT_EQ("0", text(root, "lab_turn"));
    // The default of -1 differs from the expected 0, so a missing key cannot pass for a spent
    // turn.
    EXPECT_EQ(0, save->getIntForKey("ArenaBattleTurn", -1));
    ASSERT_NE(nullptr, matching->getCountDownLabel());
    EXPECT_FALSE(dispatcher()->isDispatchEvents());

    // At 30 frames a second, 31 frames are about one second and the screen must still be there.
    // After 101 frames, some 3.4 seconds, the battle must have taken over and input must be back.
    m_engine.step(31);
    EXPECT_TRUE(ui()->hasUIObject(ArenaMatching::kUiId));
    m_engine.step(70);
    EXPECT_FALSE(ui()->hasUIObject(ArenaMatching::kUiId));
    EXPECT_TRUE(dispatcher()->isDispatchEvents());
    // The battle is reached as mission type 7 with mission 7000; the world match uses 7001
    // instead.
    EXPECT_EQ(7, hub->getCurrentMissionType());
    EXPECT_EQ("7000", hub->getCurrentMissionData()->getMissionID());
}

TEST_F(ArenaMatchingScreen, AFailedSearchFreesTheInputAndKeepsTheTurn)
{
    saveArenaLineUp("1;1002");
    save->setIntForKey("ArenaBattleTurn", 3);
    ArenaMatching* matching = openMatching(1);
    ASSERT_NE(nullptr, matching);
    qvserver::Fault fault;
    fault.status = 500;
    // The fault hits only the search for a random opponent, so the other requests of the screen
    // are answered as usual.
    m_server.addFault(std::string(qvserver::AccountServer::kPrefix) + "loadpvpbyrandom.json", fault);
    matching->onMatching(nullptr, kUp);
    EXPECT_FALSE(dispatcher()->isDispatchEvents());
    settle();
    EXPECT_TRUE(dispatcher()->isDispatchEvents());
    EXPECT_TRUE(matching->getRootWidget()->seekWidgetByName("img_enemy_mark")->isVisible());
    // A turn is spent when an opponent is found and not when the search starts, so all 3 remain
    // after the error.
    EXPECT_EQ(3, save->getIntForKey("ArenaBattleTurn", -1));
    EXPECT_EQ(nullptr, matching->getCountDownLabel());
}

TEST_F(ArenaMatchingScreen, TheSearchTextCyclesOncePerSecond)
{
    ArenaMatching* matching = openMatching(1);
    ASSERT_NE(nullptr, matching);
    matching->updataEnemyState("匹配中");
    std::vector<std::string> seen;
    for (int second = 0; second < 5; ++second) {
        // Thirty frames make up one second here, so each sample falls after one more change of the
        // text.
        m_engine.step(30);
        seen.push_back(text(matching->getRootWidget(), "lab_matching"));
    }
    const std::string base = tr("匹配中");
    // The cycle has four steps: one dot, two, three, then none. The fifth sample is therefore the
    // same as the first.
    EXPECT_EQ((std::vector<std::string>{base + ".", base + "..", base + "...", base, base + "."}), seen);
}

TEST_F(ArenaMatchingScreen, OwnHeroesAppearOneAfterAnother)
{
    // Slots 1 and 3 are filled and slot 2 stays empty, so the pass has to get over a gap.
    saveArenaLineUp("1;1002;3;1003");
    ArenaMatching* matching = openMatching(1);
    ASSERT_NE(nullptr, matching);
    engine::ui::Widget* root = matching->getRootWidget();
    // The reply redrew every slot; the staggered pass starts over from slot 1.
    for (int i = 0; i < 3; ++i) {
        // The images drawn by the reply have to go first, otherwise the slots would count as
        // filled before the pass reaches them.
        root->seekWidgetByName("img_me_hero" + std::to_string(i + 1) + "_bg")->removeChildByTag(ArenaMatching::kHeroImageTag);
    }
    // The frames add up from row to row. Nothing shows after 6 ticks, slot 1 appears with the 7th,
    // and by the 9th the cursor has passed the empty slot 2 and filled slot 3. Five more ticks
    // change nothing, because the cursor rests at 3.
    const struct {
        int frames;
        std::vector<bool> shown;
        int cursor;
    } steps[] = {
        {6, {false, false, false}, 0},
        {1, {true, false, false}, 1},
        {2, {true, false, true}, 3},
        {5, {true, false, true}, 3},
    };
    for (const auto& s : steps) {
        for (int i = 0; i < s.frames; ++i) {
            // Calling tick directly gives the screen exactly the number of frames in the row.
            matching->tick(1.0f / 30);
        }
        EXPECT_EQ(s.shown, heroImages(root, "me"));
        EXPECT_EQ(s.cursor, matching->getRefreshCursor());
    }
}

TEST_F(ArenaMatchingScreen, ASlotOpensTheHeroSelectionForOneHeroOfTheMatchKind)
{
    // State 3 selects mission 7001 and state 2 selects mission 7000.
    const struct {
        int state;
        const char* mission;
    } cases[] = {{3, "7001"}, {2, "7000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        ArenaMatching* matching = openMatching(c.state);
        ASSERT_NE(nullptr, matching);
        // Every slot frame has a child named panel_touch, so it is searched inside the frame of
        // slot 2. The handler must derive the slot number 2 from the widget it is given.
        engine::ui::Widget* touch = matching->getRootWidget()->seekWidgetByName("img_me_hero2_bg")->seekWidgetByName("panel_touch");
        matching->onSlot(touch, kUp);
        EXPECT_EQ(2, arena->getMeChooseBattleHeroIdx());
        EXPECT_EQ(7, hub->getCurrentMissionType());
        EXPECT_EQ(c.mission, hub->getCurrentMissionData()->getMissionID());
        EXPECT_EQ(1, hub->getCurrentMissionData()->getMaxHeros());
        EXPECT_TRUE(ui()->hasUIObject(11));
        // The matching screen takes no touches while the hero selection lies over it, and gets
        // them back when the selection is removed.
        EXPECT_FALSE(matching->isTouchEnabled());
        ui()->removeUIByID(11);
        EXPECT_TRUE(matching->isTouchEnabled());
        ui()->removeUIByID(ArenaMatching::kUiId);
    }
}

// Supplies the outcome and the duration that a result screen reads from the battle, without
// running one.
class ArenaResultScreen : public ArenaScreens {
protected:
    void SetUp() override
    {
        ArenaScreens::SetUp();
        // The hook reads the member on each call, so a test can change the outcome after set-up.
        BattleHooks::shared().resultState = [this] { return m_resultState; };
        BattleHooks::shared().battleTime = [] { return 12.345f; };
    }

    void TearDown() override
    {
        // The hook from SetUp holds a pointer to this fixture. It must be replaced before the
        // fixture is destroyed, or a later call would read freed memory.
        BattleHooks::shared().resultState = [] { return 0; };
        BattleHooks::shared().battleTime = [] { return 0.0f; };
        ArenaScreens::TearDown();
    }

    int m_resultState = 0;
};

TEST_F(ArenaResultScreen, DrawsAndFreeMatchesShowAtOnce)
{
    // A draw in state 1 (result 3) shows a score of 1 and no share button. A win in state 2
    // (result 1) offers sharing and hides the score label, although the label still holds the text
    // 3.
    const struct {
        int state;
        int result;
        bool shareShown;
        bool scoreShown;
        const char* score;
    } cases[] = {{1, 3, false, true, "1"}, {2, 1, true, false, "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        m_resultState = c.result;
        arena->setMatchingState(c.state);
        arena->arenaBattleResult(c.result);
        ArenaResult* result = screen<ArenaResult>(ArenaResult::kUiId);
        ASSERT_NE(nullptr, result);
        EXPECT_TRUE(result->isVisible());
        engine::ui::Widget* root = result->getRootWidget();
        EXPECT_EQ(c.score, text(root, "lab_rank"));
        // 12.345f is stored slightly above 12.345, so two decimals round up to 12.35.
        EXPECT_EQ("12.35S", text(root, "lab_time"));
        EXPECT_EQ(c.shareShown, root->seekWidgetByName("btn_share")->isVisible());
        EXPECT_EQ(c.scoreShown, root->seekWidgetByName("lab_rank")->isVisible());
        ASSERT_EQ(1u, result->getRewards()->count());
        engine::ui::Widget* drop = root->seekWidgetByName("panel_drop");
        ASSERT_EQ(1u, drop->getChildrenCount());
        EXPECT_EQ(265 - 40 + 0, static_cast<int>(drop->getChildren().front()->getPositionX()));
        // The reply to the result is awaited while its screen is still open, so it cannot fall
        // into the next row.
        settle();
        ui()->removeUIByID(ArenaResult::kUiId);
    }
}

TEST_F(ArenaResultScreen, ItsOwnCountDownShowsItOnceAndALateReplyAddsNothing)
{
    m_resultState = 1;
    // A win in state 1 is the case that stays hidden for a while, unlike the draws and free
    // matches, which show at once.
    arena->setMatchingState(1);
    qvserver::Fault slow;
    // Status 200 makes this a successful reply with a fixed body that merely comes late.
    slow.status = 200;
    slow.body = "{\"code\":1000,\"data\":{\"addCoin\":5,\"addScore\":9}}";
    slow.delayMs = 1500;
    m_server.addFault(std::string(qvserver::AccountServer::kPrefix) + "dopvpresult.json", slow);
    const double coins = save->getVirNumber(6);
    arena->arenaBattleResult(1);
    ArenaResult* result = screen<ArenaResult>(ArenaResult::kUiId);
    ASSERT_NE(nullptr, result);
    EXPECT_FALSE(result->isVisible());
    // The screen appears between frame 85 and frame 95, which is around three seconds at 30 frames
    // a second.
    m_engine.step(85);
    EXPECT_FALSE(result->isVisible());
    m_engine.step(10);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ("3", text(result->getRootWidget(), "lab_rank"));
    settle();
    // The reply still pays its 5 into currency 6. Its score of 9 must not replace the shown 3, and
    // the reward list must not get a second entry.
    EXPECT_EQ(1u, result->getRewards()->count());
    EXPECT_EQ("3", text(result->getRootWidget(), "lab_rank"));
    EXPECT_EQ(coins + 5, save->getVirNumber(6));
    // One refresh of the own data, from the one end.
    EXPECT_EQ(1u, targets("findpvpobject.json").size());
}

TEST_F(ArenaResultScreen, AFailedBattleShowsTheFailTitleAndCentresTheConfirmButton)
{
    m_resultState = 2;
    arena->setMatchingState(2);
    arena->arenaBattleResult(2);
    ArenaResult* result = screen<ArenaResult>(ArenaResult::kUiId);
    ASSERT_NE(nullptr, result);
    engine::ui::Widget* sure = result->getRootWidget()->seekWidgetByName("btn_sure");
    // The button's position is relative to its parent, so both are added to get the place on the
    // screen.
    EXPECT_EQ(480, static_cast<int>(sure->getParent()->getPositionX() + sure->getPositionX()));
    EXPECT_FALSE(result->getRootWidget()->seekWidgetByName("btn_share")->isVisible());
    int returned = 0;
    // The hook counts through a reference to a local variable and is replaced right after the
    // press, before that variable goes out of scope.
    BattleHooks::shared().returnMainCity = [&returned] { ++returned; };
    result->onSure(nullptr, kUp);
    BattleHooks::shared().returnMainCity = [] {};
    EXPECT_EQ(1, returned);
    EXPECT_FALSE(ui()->hasUIObject(ArenaResult::kUiId));
}

// Gives the player an entry on the server and a reward for the last period, so that the ranking
// has something to show and to claim.
class ArenaRankScreens : public ArenaScreens {
protected:
    void SetUp() override
    {
        ArenaScreens::SetUp();
        qvserver::AccountServer::Player me;
        me.name = "Me";
        me.location = "FR";
        m_server.putPlayer(kUnid, me);
        // A reward entry reads type, id, amount: type 1 is a currency, 6 the arena coins and 50
        // the amount.
        m_server.setLastReward("1,6,50");
        arena->setOpenArenaType(0);
    }

    ArenaRank* openRank()
    {
        ui()->showUIById(ArenaRank::kUiId, nullptr);
        settle();
        return screen<ArenaRank>(ArenaRank::kUiId);
    }

    static engine::ui::Button* receiveButton(ArenaRank* rank)
    {
        return dynamic_cast<engine::ui::Button*>(rank->getRootWidget()->seekWidgetByName("btn_receive"));
    }
};

TEST_F(ArenaRankScreens, RowsShowTheirRankAsMedalNumberOrUnranked)
{
    ArenaRank* rank = openRank();
    ASSERT_NE(nullptr, rank);
    EXPECT_EQ(1, rank->getRankType());
    // Rank 2 is drawn as a medal, 7 as a number, and the negative rank as the text for unranked.
    const struct {
        int rank;
        const char* text;
    } cases[] = {{2, ""}, {7, "7"}, {-10, "未上榜"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        arena->getMeRankData()->setRank(c.rank);
        // Index -1 builds the player's own row, which takes its rank from getMeRankData().
        engine::Node* row = rank->createItem(-1);
        bool found = false;
        for (engine::Node* child : row->getChildren()) {
            auto* label = dynamic_cast<engine::LabelTTF*>(child);
            // The rank sits at x = -230 in the row. A child there that is no text label counts as
            // the medal.
            if (child->getPositionX() == -230) {
                found = true;
                EXPECT_EQ(*c.text ? tr(c.text) : std::string("<medal>"), label ? label->getString() : "<medal>");
            }
        }
        // Without this check a row with no child at that position would pass, because the
        // comparison in the loop would never run.
        EXPECT_TRUE(found);
    }
}

TEST_F(ArenaRankScreens, APeriodRewardIsClaimedOncePerList)
{
    ArenaRank* rank = openRank();
    ASSERT_NE(nullptr, rank);
    ASSERT_TRUE(rank->getRootWidget()->seekWidgetByName("img_home_icon")->isVisible());
    EXPECT_EQ(tr("领取奖励"), receiveButton(rank)->getTitleText());
    const double coins = save->getVirNumber(6);

    rank->onReceive(nullptr, kUp);
    ArenaReceive* claim = screen<ArenaReceive>(ArenaReceive::kUiId);
    ASSERT_NE(nullptr, claim);
    // The claim screen has to know which list it was opened from, since each list remembers its
    // own claim.
    EXPECT_EQ(1, claim->getRankType());
    ASSERT_EQ(1u, claim->getRewards()->count());
    claim->onReceive(nullptr, kUp);
    EXPECT_FALSE(ui()->hasUIObject(ArenaReceive::kUiId));
    EXPECT_EQ(coins + 50, save->getVirNumber(6));
    // The claim is remembered as the index of the period it was for, so it stops counting once the
    // index moves on.
    EXPECT_EQ(arena->getWeekIdxLast(), save->getIntForKey("ArenaHomeRankRewardCycle", 0));
    EXPECT_EQ(tr("已领取"), receiveButton(rank)->getTitleText());
    EXPECT_FALSE(receiveButton(rank)->isTouchEnabled());

    // A second claim screen for the same period grants nothing.
    ui()->showUIById(ArenaReceive::kUiId, nullptr);
    // Opened by id and not from the ranking, the claim screen has to be told the list by hand.
    screen<ArenaReceive>(ArenaReceive::kUiId)->setRankType(1);
    screen<ArenaReceive>(ArenaReceive::kUiId)->onReceive(nullptr, kUp);
    EXPECT_EQ(coins + 50, save->getVirNumber(6));

    // The world list's reward stays open until claimed there; a new period opens every list again.
    arena->setOpenArenaType(1);
    rank->onTab(rank->getRootWidget()->seekWidgetByName("btn_world"), kUp);
    settle();
    EXPECT_EQ(2, rank->getRankType());
    EXPECT_EQ(tr("领取奖励"), receiveButton(rank)->getTitleText());
    // An index one lower than the current one looks like a claim from the period before, which
    // makes the home reward available again.
    save->setIntForKey("ArenaHomeRankRewardCycle", arena->getWeekIdxLast() - 1);
    rank->onTab(rank->getRootWidget()->seekWidgetByName("btn_home"), kUp);
    settle();
    EXPECT_TRUE(receiveButton(rank)->isTouchEnabled());
}

TEST_F(ArenaRankScreens, MalformedRewardEntriesAreSkipped)
{
    // Of the four pieces, the empty one and "2,1004", which lacks its amount, are dropped. The
    // currency entry and the complete hero entry remain.
    arena->setRewardList("1,6,5;;2,1004;2,1004,1");
    ui()->showUIById(ArenaReceive::kUiId, nullptr);
    ArenaReceive* claim = screen<ArenaReceive>(ArenaReceive::kUiId);
    ASSERT_NE(nullptr, claim);
    ASSERT_EQ(2u, claim->getRewards()->count());
    EXPECT_EQ(2u, claim->getRootWidget()->seekWidgetByName("panel_drop")->getChildrenCount());
}

// The account server keeps its say over a period's reward, but a list longer than one reward
// (more entries than the claim screen lays out) is refused whole, and an entry that would carry a
// currency past its ceiling is skipped when claimed.
TEST_F(ArenaRankScreens, ARewardListLongerThanOneRewardOrPastTheCeilingIsRefused)
{
    auto repeated = [](const std::string& entry, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) {
            // The separator goes only between entries, so the text holds exactly as many entries
            // as asked for and no empty one at the end.
            text += (i ? ";" : "") + entry;
        }
        return text;
    };
    // Six entries are accepted and pay 5000 + 6 * 100000 = 605000, while seven are refused even
    // though they are small. In the last row 100 coins do not fit under a ceiling that is 10 away.
    // That entry is skipped whole and not cut down to 10, and the 50 arena coins after it are
    // still paid.
    const struct {
        const char* name;
        std::string reward;
        long long coinsBefore;
        bool offered;
        long long coinsAfter;
        long long arenaCoinsGained;
    } cases[] = {
        {"a thousand entries of 100,000 coins", repeated("1,1,100000", 1000), 5000, false, 5000, 0},
        {"seven entries", repeated("1,6,10", 7), 5000, false, 5000, 0},
        {"six entries", repeated("1,1,100000", 6), 5000, true, 605000, 0},
        {"coins past the ceiling", "1,1,100;1,6,50", UserData::kVirCeiling - 10, true, UserData::kVirCeiling - 10, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.setLastReward(c.reward);
        // A claim from an earlier row would mark the period as done and hide the reward, so the
        // mark is cleared.
        save->setIntForKey("ArenaHomeRankRewardCycle", 0);
        ASSERT_TRUE(save->setVirNumber(1, c.coinsBefore, true));
        const long long arenaCoins = save->getVirAmount(6);
        ArenaRank* rank = openRank();
        ASSERT_NE(nullptr, rank);
        // The icon is the sign that a reward is offered; a refused list must not even show it.
        EXPECT_EQ(c.offered, rank->getRootWidget()->seekWidgetByName("img_home_icon")->isVisible());
        if (c.offered) {
            rank->onReceive(nullptr, kUp);
            ArenaReceive* claim = screen<ArenaReceive>(ArenaReceive::kUiId);
            ASSERT_NE(nullptr, claim);
            claim->onReceive(nullptr, kUp);
        }
        EXPECT_EQ(c.coinsAfter, save->getVirAmount(1));
        EXPECT_EQ(arenaCoins + c.arenaCoinsGained, save->getVirAmount(6));
        ui()->removeUIByID(ArenaRank::kUiId);
        settle();
    }
}

class ArenaShopScreen : public ArenaScreens {
protected:
    // The shop is built from the configuration, which is therefore set first. The result is null
    // if no shop was opened.
    ArenaShop* openShop(const std::string& config)
    {
        arena->setShopConfig(config);
        arena->startArenaShop();
        return screen<ArenaShop>(ArenaShop::kUiId);
    }
};

TEST_F(ArenaShopScreen, FiveGoodsFillThreeRows)
{
    // The three empty objects still count as goods, so there are five in all. With two to a row
    // this gives three rows, the last holding a single one.
    ArenaShop* shop = openShop("{\"data\":[{\"itemType\":1,\"itemId\":\"6\",\"itemNums\":1,\"itemPriceType\":6,"
                               "\"itemPrice\":1},{},{},{},{\"itemType\":2,\"itemId\":\"1004\"}]}");
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(5u, shop->getGoods()->count());
    EXPECT_EQ(3u, shop->numberOfCellsInTableView(shop->getTable()));
    EXPECT_EQ(1u, shop->createItem(2)->getChildrenCount());
    EXPECT_EQ(2u, shop->createItem(0)->getChildrenCount());
    // "itemNums" 1 shows no count label.
    for (engine::Node* child : shop->createItemOne(static_cast<ArenaShopData*>(shop->getGoods()->objectAtIndex(0)))->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        // Labels with an amount begin with X, so none of the labels may have it at position 0.
        EXPECT_TRUE(!label || label->getString().find('X') != 0);
    }
}

TEST_F(ArenaShopScreen, AnUnreadableConfigurationBuildsNoShop)
{
    // No screen may be left behind, not even an empty one.
    EXPECT_EQ(nullptr, openShop("{oops"));
    EXPECT_FALSE(ui()->hasUIObject(ArenaShop::kUiId));
}

TEST_F(ArenaShopScreen, PurchasesPayOnlyForWhatIsGranted)
{
    ArenaShop* shop = openShop("{\"data\":[]}");
    ASSERT_NE(nullptr, shop);
    save->setVirNumber(6, 100, true);
    save->setVirNumber(2, 0, true);
    // The first row pays 30 arena coins and receives 2 of the same currency, so 100 becomes 72. In
    // the other rows the balance must stay at 100: an unknown reward type or item has to be
    // noticed before the price is taken.
    const struct {
        const char* name;
        int type;
        const char* id;
        int priceType;
        int price;
        double arenaCoinsAfter;
        std::string toast;
    } cases[] = {
        {"item", 1, "6", 6, 30, 100 - 30 + 2, ""},
        {"short of diamonds", 1, "6", 2, 10, 100, tr("钻石不足")},
        {"short of arena coins", 1, "6", 6, 1000, 100, tr("竞技币不足")},
        {"unknown reward type", 4, "6", 6, 10, 100, tr("获取数据失败")},
        {"unknown item", 1, "99999", 6, 10, 100, tr("获取数据失败")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts again from 100, because the first one really spends.
        save->setVirNumber(6, 100, true);
        ArenaShopData* goods = ArenaShopData::create();
        goods->itemType = c.type;
        goods->itemId = c.id;
        goods->itemNums = 2;
        goods->itemPriceType = c.priceType;
        goods->itemPrice = c.price;
        // The goods are handed to buy() directly, so the shop itself can be opened with an empty
        // list.
        shop->buy(goods);
        EXPECT_EQ(c.arenaCoinsAfter, save->getVirNumber(6));
        if (!c.toast.empty()) {
            EXPECT_EQ(c.toast, toasts().back());
        }
    }
}

TEST_F(ArenaShopScreen, GoodsShownLikeAHeroGrantThatHeroAndAnOwnedHeroCannotBeBought)
{
    ArenaShop* shop = openShop("{\"data\":[]}");
    ASSERT_NE(nullptr, shop);
    ArenaShopData* goods = ArenaShopData::create();
    goods->itemType = 3;
    goods->itemId = "1004";
    goods->itemNums = 1;
    goods->itemPriceType = 6;
    goods->itemPrice = 10;
    // Item type 3 is turned into reward type 2, the type that grants a hero.
    EXPECT_EQ("2,1004,1", ArenaShop::rewardText(goods));
    // The balance equals the price, so this also checks that an exact amount is enough.
    save->setVirNumber(6, 10, true);
    shop->buy(goods);
    EXPECT_EQ(0, save->getVirNumber(6));
    EXPECT_TRUE(save->getRoleDataByID("1004")->getISOwen());

    goods->itemType = 2;
    engine::Node* cell = shop->createItemOne(goods);
    int buyButtons = 0;
    for (engine::Node* child : cell->getChildren()) {
        // Tag 0 at this depth picks out the buy button in its state without an action.
        if (child->getZOrder() == 3 && child->getTag() == 0) {
            ++buyButtons;
        }
    }
    EXPECT_EQ(1, buyButtons) << "the owned hero's button has no action";
}

} // namespace
