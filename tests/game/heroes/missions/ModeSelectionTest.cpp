// The mode selection (UI 216) and the hero-dungeon entry (UI 217): the remote "HeroCopy" pairs by
// weekday and their checks, the attempts of the server day, the countdown to the server's
// midnight and the unowned hero's way to recruiting.
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/TouchGroup.h"
#include "game/heroes/missions/MissionHero.h"
#include "game/heroes/missions/MissionHeroUI.h"
#include "game/heroes/missions/MissionSelect.h"
#include "game/heroes/missions/MissionSelectUI.h"
#include "tests/game/heroes/selection/HeroSelectionFixture.h"
#include "tests/support/OnlineSetting.h"

#include <gtest/gtest.h>

namespace {

using herotest::tr;
using Pair = std::pair<std::string, std::string>;

// Expected whenever the setting gives no usable pair for the day; both heroes are replaced
// together, even if only one is bad.
const Pair kDefaultPair{"1007", "1012"};

TEST(HeroCopySetting, TheWeekdayPicksAPairOfKnownHeroesOrTheDefault)
{
    // Declared before the engine and so destroyed after it, which keeps the directory in place
    // while the engine shuts down. The package is put in place before any pair is checked, because
    // ids are compared with the heroes known to the game.
    qvtest::TempDir dir;
    qvtest::HeadlessEngine engine;
    herotest::usePackage(dir.path());
    // Seven pairs parted by semicolons, Sunday first as weekday 0. Saturday is 6 and takes the
    // last pair, 1004 and 1002.
    const std::string week = "1002,1003;1003,1004;1004,1005;1005,1002;1002,1004;1003,1005;1004,1002";
    // The short list has two pairs, so weekday 5 finds none. In the last row the empty piece holds
    // no place: if it counted as Sunday, weekday 1 would get 1002 and 1003, but the default is
    // expected.
    const struct {
        const char* what;
        std::string setting;
        int weekday;
        Pair pair;
    } cases[] = {
        {"absent", "", 3, kDefaultPair},
        {"Sunday", week, 0, {"1002", "1003"}},
        {"Saturday", week, 6, {"1004", "1002"}},
        {"short list", "1002,1003;1003,1004", 5, kDefaultPair},
        {"weekday unknown", week, -1, kDefaultPair},
        {"no comma", "10021003", 0, kDefaultPair},
        {"three heroes", "1002,1003,1004", 0, kDefaultPair},
        {"not digits", "1002,10x3", 0, kDefaultPair},
        {"path-like id", "../1002,1003", 0, kDefaultPair},
        {"unknown hero", "1002,9999", 0, kDefaultPair},
        {"empty piece", ";1002,1003", 1, kDefaultPair},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MissionHero::todaysPair(c.setting, c.weekday), c.pair) << c.what;
    }
}

class ModeSelection : public herotest::HeroSelectionTest {
protected:
    MissionHero* openEntry(const std::string& heroCopy, int weekday)
    {
        // The remote setting and the weekday are set before the entry is shown, since the pair is
        // looked up from both.
        qvtest::setOnlineSetting("HeroCopy", heroCopy);
        hub->setDay(weekday);
        auto* wrapper = dynamic_cast<MissionHeroUI*>(ui()->showUIById(MissionHero::kUiId, nullptr));
        m_engine.step(2);
        return wrapper ? wrapper->getScreen() : nullptr;
    }

    // Calls the click handler directly and so bypasses touch dispatch. A press gets through even
    // while the layer's touches are off, which is why the tests check that state separately.
    static void press(MissionHero* entry, const char* name)
    {
        entry->onClick(entry->getRoot()->seekWidgetByName(name), engine::ui::TOUCH_EVENT_ENDED);
    }

    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
};

TEST_F(ModeSelection, TheEntryShowsTodaysPairAndTheAttemptsLeft)
{
    // The "mission" key holds the attempts left, the number shown in the label below.
    settings()->setIntegerForKey("mission", 3);
    hub->setHeroCopyTime("2026-12-27");
    // Weekday 1 takes the second pair. The day comes from setDay, not from the date string given
    // to the hub.
    MissionHero* entry = openEntry("1004,1005;1002,1003", 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getHeroId(1), "1002");
    EXPECT_EQ(entry->getHeroId(2), "1003");
    // Until a portrait is touched the first hero of the pair is the current one. The indices count
    // from 1.
    EXPECT_EQ(entry->getCurrentHeroId(), "1002");
    EXPECT_EQ(text(entry->getRoot(), "LAB_yingxiong_1"), tr("剑士"));
    EXPECT_EQ(text(entry->getRoot(), "LAB_shengyu_1"), tr("剩余次数") + ":3");
    // Opening the entry stores the server day next to the attempts.
    EXPECT_EQ(settings()->getStringForKey("heromission"), "2026-12-27");

    entry->onRole(entry->getRoot()->seekWidgetByName("IMG_yingxiong_2"), engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(entry->getPickedIndex(), 2);
    EXPECT_EQ(entry->getCurrentHeroId(), "1003");
}

TEST_F(ModeSelection, AnOwnedHeroStartsTheDungeonUntilTheAttemptsRunOut)
{
    // A single attempt, so the first press spends it and the second has to be turned down.
    settings()->setIntegerForKey("mission", 1);
    MissionHero* entry = openEntry("1002,1003", 0);
    ASSERT_NE(entry, nullptr);
    press(entry, "BTN_kaishi_1");
    ASSERT_EQ(m_statuses.size(), 1u);
    EXPECT_EQ(m_statuses[0], kGameSceneStatusMission);
    EXPECT_EQ(hub->getSelectRoles(), (std::vector<std::string>{"1002"}));
    EXPECT_EQ(hub->getHeroCopyRoleId(), "1002+++");
    EXPECT_EQ(hub->getCurrentMission(hub->getCurrentMissionType()), "20001");
    EXPECT_EQ(settings()->getIntegerForKey("mission"), 0);

    // The second press must not post another status; the count stays at one and only the toast
    // tells the player.
    press(entry, "BTN_kaishi_1");
    EXPECT_EQ(m_statuses.size(), 1u);
    EXPECT_EQ(toasts().back(), tr("次数不足"));
}

TEST_F(ModeSelection, AnUnknownRemoteHeroNeverBecomesTheSelection)
{
    settings()->setIntegerForKey("mission", 5);
    // Weekday 0 reads "1002,9999". One unknown id discards the whole pair, so the current hero
    // becomes 1007 of the default pair and not 1002.
    MissionHero* entry = openEntry("1002,9999;../x,1", 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getCurrentHeroId(), "1007");
    press(entry, "BTN_kaishi_1");
    EXPECT_TRUE(m_statuses.empty());
    // Hero 1007 is not owned here, so the press opens the question (UI 84) instead of starting the
    // dungeon.
    EXPECT_TRUE(ui()->hasUIObject(84));
}

TEST_F(ModeSelection, AnUnownedHeroLeadsToRecruiting)
{
    settings()->setIntegerForKey("mission", 5);
    MissionHero* entry = openEntry("1004,1005", 0);
    ASSERT_NE(entry, nullptr);
    press(entry, "BTN_kaishi_1");
    ASSERT_TRUE(ui()->hasUIObject(84));
    // The entry ignores touches while the question is open, and any answer that keeps the entry
    // has to switch them on again.
    EXPECT_FALSE(entry->getUiLayer()->isTouchEnabled());
    // The number posted is the answer: 0 returns to the entry, while 1 further down closes it and
    // opens UI 212.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_ALERTUI_SURE", engine::Integer::create(0));
    EXPECT_TRUE(entry->getUiLayer()->isTouchEnabled());

    press(entry, "BTN_kaishi_1");
    engine::NotificationCenter::getInstance()->postNotification("EVENT_ALERTUI_SURE", engine::Integer::create(1));
    m_engine.step(1);
    EXPECT_FALSE(ui()->hasUIObject(MissionHero::kUiId));
    EXPECT_TRUE(ui()->hasUIObject(212));
    // Going to recruiting costs no attempt.
    EXPECT_EQ(settings()->getIntegerForKey("mission"), 5);
}

TEST_F(ModeSelection, TheCountdownRunsToTheServersMidnight)
{
    MissionHero* entry = openEntry("", 0);
    ASSERT_NE(entry, nullptr);
    // 86400 * 20000 is a whole number of days, hence a midnight. At 86370 seconds into the day 30
    // seconds remain and show as "00:01", so a begun minute counts in full. Exactly at midnight a
    // whole day is left, "24:00" and not "00:00".
    const struct {
        double serverTime;
        const char* shown;
    } cases[] = {{86400.0 * 20000 + 86370, "00:01"}, {86400.0 * 20000, "24:00"}, {86400.0 * 20000 + 3600, "23:00"}};
    for (const auto& c : cases) {
        hub->setServerTime(c.serverTime);
        // One tick by hand refreshes the label from the server time just set, without waiting for
        // the scheduler.
        entry->tick(0);
        EXPECT_EQ(text(entry->getRoot(), "LAB_shijian_1"), c.shown) << c.serverTime;
    }
}

TEST_F(ModeSelection, TheHeroDungeonWaitsForTheServerTime)
{
    auto* wrapper = dynamic_cast<MissionSelectUI*>(ui()->showUIById(MissionSelect::kUiId, nullptr));
    ASSERT_NE(wrapper, nullptr);
    MissionSelect* modes = wrapper->getScreen();
    EXPECT_EQ(text(modes->getRoot(), "LAB_yingxiong_1"), tr("英雄副本"));
    // Without a server time the hero dungeon may not open: the mode selection stays and a toast
    // explains it.
    hub->setIsGetTime(false);
    modes->HeroMission();
    EXPECT_TRUE(ui()->hasUIObject(MissionSelect::kUiId));
    EXPECT_FALSE(ui()->hasUIObject(MissionHero::kUiId));
    EXPECT_EQ(toasts().back(), VZLanguage::share()->getStringFrom("410", "网络连接失败"));

    // The server time is still unset here, so this also shows that the elite mode does not depend
    // on it.
    modes->elite();
    EXPECT_EQ(hub->getCurrentMissionType(), 2);
    EXPECT_FALSE(ui()->hasUIObject(MissionSelect::kUiId));
}

} // namespace
