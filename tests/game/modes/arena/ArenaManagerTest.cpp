/*
 * Checks the arena rules that depend on saved values and the clock: line-up parsing, the daily
 * turn top-up, the countdown and period texts, the choice of mission after a match, the shop and
 * the login upload. The tests write keys straight into the save or the user defaults, set the
 * server time where a day matters, call the arena manager, then read back its getters, the posted
 * events, the toasts and the open windows. Requests go out when a test calls settle(), so request
 * counts are read after it.
 */
#include "engine/platform/DeviceLanguage.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/host/AppHooks.h"
#include "tests/game/modes/arena/ArenaFixture.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

using arenatest::ArenaFixture;
using arenatest::tr;

namespace {

// Midnight of 2027-01-01 in UTC, the zone these tests run in.
const long long kNewYear = 1798761600;

// Sets the zone before the base SetUp, so nothing the fixture starts can work out a calendar day
// in the machine's own zone. Day borders then fall on kNewYear.
class ArenaManagerTest : public ArenaFixture {
protected:
    void SetUp() override
    {
        // The final 1 overwrites a TZ already in the environment; tzset makes the C library read
        // the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        ArenaFixture::SetUp();
    }
};

TEST_F(ArenaManagerTest, TheOwnTeamKeepsOwnedHeroesOfSlotsOneToThree)
{
    listen("EVENT_ARENA_MATCING_UPDATA_MESTATE");
    // The powers are read from the hub instead of being written as numbers, so a change of hero
    // data does not break the sums below.
    const int combat1002 = hub->getPlayerDataByID("1002")->getCombat();
    const int combat1003 = hub->getPlayerDataByID("1003")->getCombat();
    const struct {
        const char* lineUp;
        std::vector<std::string> byOrder;
        int fightNum;
        size_t posts;
    } cases[] = {
        {"", {"", "", ""}, 0, 0},
        {"2;1002", {"", "1002", ""}, combat1002, 1},
        // A slot out of range, an unowned hero, an empty id and a piece without a partner are skipped.
        {"4;1002;1;1004;3;;1;1003;2", {"1003", "", ""}, combat1003, 1},
        // A later pair for the same slot takes it; both count towards the power.
        {"1;1002;1;1003", {"1003", "", ""}, combat1002 + combat1003, 1},
    };
    // The cases run on one arena without a reset, so they also show that a save replaces the whole
    // team: the second fills slot 2 with 1002, and the third must leave that slot empty again. In
    // the third, the pairs 4;1002, 1;1004 and 3; drop out, 1;1003 stays and the last 2 has no
    // partner. A save that keeps no hero posts no event.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineUp);
        m_posts.clear();
        saveArenaLineUp(c.lineUp);
        for (int order = 1; order <= 3; ++order) {
            EXPECT_EQ(c.byOrder[order - 1], arena->getMeBattleHeroIdByOrder(order));
        }
        EXPECT_EQ(c.fightNum, arena->getMeTeam().fightNum);
        EXPECT_EQ(c.posts, m_posts.size());
        EXPECT_EQ(c.posts > 0, arena->isHaveMeHero());
    }
}

TEST_F(ArenaManagerTest, EveryNewCalendarDayTopsTheTurnsUpToTen)
{
    // This is 00:01:40 on the first day of the year. The argument of resetArenaTrunInfo is the
    // stamp of the last reset, and the method compares its calendar day with today.
    setServerTime(kNewYear + 100);
    // The first visit (no stamp yet) resets.
    EXPECT_TRUE(arena->resetArenaTrunInfo(0));
    EXPECT_EQ(10, save->getIntForKey("ArenaBattleTurn", 0));
    EXPECT_EQ(std::to_string(kNewYear + 100), save->getStringForKey("ArenaBattleTurn_OldTime", ""));

    const struct {
        int turns;
        int expected;
    } cases[] = {{12, 12}, {3, 10}, {9, 10}, {10, 10}};
    // The stamp is one second before midnight, so it belongs to yesterday although under two
    // minutes have passed. The reset raises the turns to ten but does not cut a higher number: 3
    // becomes 10, while 12 stays 12. The count of bought turns goes back to 0.
    for (const auto& c : cases) {
        save->setIntForKey("ArenaBattleTurn", c.turns);
        save->setIntForKey("ArenaBattleTurnBuyTurn", 4);
        EXPECT_TRUE(arena->resetArenaTrunInfo(kNewYear - 1));
        EXPECT_EQ(c.expected, save->getIntForKey("ArenaBattleTurn", 0)) << c.turns;
        // The default of -1 tells a stored 0 from a key that is missing.
        EXPECT_EQ(0, save->getIntForKey("ArenaBattleTurnBuyTurn", -1));
    }
    save->setIntForKey("ArenaBattleTurn", 3);
    // A stamp at exactly midnight already counts as today, so the 3 turns stay.
    EXPECT_FALSE(arena->resetArenaTrunInfo(kNewYear));
    EXPECT_EQ(3, save->getIntForKey("ArenaBattleTurn", 0));
}

TEST_F(ArenaManagerTest, AResetJustAfterMidnightIsNotRepeatedOnTheNextVisit)
{
    // The time lies close to midnight on purpose. Rounded to six digits, 1798761700 would become
    // 1798760000, which is 1600 seconds before the new day.
    setServerTime(kNewYear + 100);
    ASSERT_TRUE(arena->startArenaMain());
    settle();
    ASSERT_EQ(10, save->getIntForKey("ArenaBattleTurn", 0));
    save->setIntForKey("ArenaBattleTurn", 4);

    // A stamp kept to six digits would read as the day before and reset again.
    setServerTime(kNewYear + 200);
    // Closes the window that the first visit opened, so the second visit starts like a fresh one.
    ui()->removeUIByID(311);
    ASSERT_TRUE(arena->startArenaMain());
    settle();
    EXPECT_EQ(4, save->getIntForKey("ArenaBattleTurn", 0));
    EXPECT_EQ(kNewYear + 100,
              static_cast<long long>(engine::UserDefault::getInstance()->getDoubleForKey("ArenaBattleTurn_OldTime")));
}

TEST_F(ArenaManagerTest, TheTimeLeftShowsDaysAndHoursOnly)
{
    // The opening time lies 100 seconds back, and those seconds are taken off the surplus; that is
    // why the cases add 100. Exactly 86400 seconds left still read as 24 hours, not as one day.
    // With 2 * 86400 + 7300 left, the text is 2 days and 2 hours, and the odd 100 seconds are
    // dropped. One hour left gives an empty text.
    setServerTime(kNewYear);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setDoubleForKey("arena_nowOpenTime", static_cast<double>(kNewYear - 100));
    const struct {
        double surplus;
        std::string text;
    } cases[] = {
        {86400 + 100, tr("距离结束") + ": 24 " + tr("小时")},
        {2 * 86400 + 7300 + 100, tr("距离结束") + ": 2 " + tr("天") + " 2 " + tr("小时")},
        {3600 + 100, ""},
        {0, ""},
    };
    for (const auto& c : cases) {
        store->setDoubleForKey("arena_surplusOpenTime", c.surplus);
        EXPECT_EQ(c.text, arena->getOpenSurplusTime()) << c.surplus;
    }
}

TEST_F(ArenaManagerTest, ThePeriodTextTakesItsArgumentsInTheLanguagesOrder)
{
    // No rank list yet: both periods are -1.
    const std::string format = tr("竞技场排行日期说明");
    // The translated format decides which placeholder comes first, so the arguments must be
    // swapped with the language; a number passed for a string placeholder is undefined behaviour
    // in snprintf.
    char expected[256];
    if (engine::DeviceLanguage::current() == engine::kLanguageChinese) {
        std::snprintf(expected, sizeof(expected), format.c_str(), 0, -1, "S");
    } else {
        std::snprintf(expected, sizeof(expected), format.c_str(), "S", -1, 0);
    }
    EXPECT_EQ(expected, arena->getArenaDate("S", false));
}

TEST_F(ArenaManagerTest, AFoundMatchStartsTheArenaMissionOfItsKind)
{
    std::vector<EnumGameSceneStatus> statuses;
    AppHooks::shared().setGameStatus = [&statuses](EnumGameSceneStatus status) { statuses.push_back(status); };
    const struct {
        int state;
        const char* mission;
    } cases[] = {{1, "7000"}, {2, "7000"}, {3, "7001"}};
    // Both windows are shown and the test-hero flag is set again in each round, so the checks
    // prove that onMatchingBattle itself clears them. States 1 and 2 share mission 7000, and state
    // 3 leads to 7001.
    for (const auto& c : cases) {
        ui()->showUIById(311, nullptr);
        ui()->showUIById(312, nullptr);
        hub->setISTestHero(true);
        arena->setMatchingState(c.state);
        arena->onMatchingBattle();
        EXPECT_FALSE(ui()->hasUIObject(311));
        EXPECT_FALSE(ui()->hasUIObject(312));
        EXPECT_EQ(7, hub->getCurrentMissionType());
        EXPECT_FALSE(hub->getISTestHero());
        EXPECT_EQ(c.mission, hub->getCurrentMission(-1));
        ASSERT_NE(nullptr, hub->getCurrentMissionData());
        EXPECT_EQ(c.mission, hub->getCurrentMissionData()->getMissionID());
        EXPECT_EQ(7, hub->getCurrentMissionData()->getType());
    }
    // One status change per round: a second call of the hook within a match would raise this
    // count.
    EXPECT_EQ(3u, statuses.size());
    EXPECT_EQ(kGameSceneStatusMission, statuses.back());
}

TEST_F(ArenaManagerTest, TheShopNeedsItsRemoteSetting)
{
    arena->startArenaShop();
    EXPECT_EQ(tr("获取数据失败"), toasts().back());
    EXPECT_FALSE(ui()->hasUIObject(315));
}

TEST_F(ArenaManagerTest, TheLoginUploadsOnceUntilAnUploadSucceeded)
{
    saveArenaLineUp("1;1002");
    // The same login comes twice. The first one uploads, and the second finds the upload already
    // done and sends nothing.
    InterfaceManager::loginSucc(true, "{\"token\":\"t-1\",\"unid\":\"u\",\"nick_name\":\"N\"}");
    settle();
    InterfaceManager::loginSucc(true, "{\"token\":\"t-1\",\"unid\":\"u\",\"nick_name\":\"N\"}");
    settle();
    EXPECT_EQ(1u, targets("uploadpvpscore.json").size());
    // Passing true uploads again in spite of the earlier success, hence the second request.
    arena->firstCollectData(true);
    settle();
    EXPECT_EQ(2u, targets("uploadpvpscore.json").size());

    // Nobody signed in: nothing to upload for.
    InterfaceManager::loginSucc(true, "{\"token\":\"\",\"unid\":\"\"}");
    arena->firstCollectData(true);
    EXPECT_EQ(0u, arena->pendingRequestCount());
}

} // namespace
