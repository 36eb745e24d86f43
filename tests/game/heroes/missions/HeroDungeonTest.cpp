// The daily hero dungeon of the mission screen: its day rules on the device clock, the countdown,
// the lock and the tries, the start of its battle, the unowned hero's alert, the pairs the table
// may not offer, and the result screen (UI 218).
#include "engine/base/Integer.h"
#include "engine/core/Clock.h"
#include "engine/core/NotificationCenter.h"
#include "engine/storage/UserDefault.h"
#include "game/common/TimeUtils.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/heroes/missions/HeroCopyData.h"
#include "game/heroes/missions/MissionHeroResult.h"
#include "game/heroes/missions/MissionHeroResultUI.h"
#include "game/heroes/missions/MissionUI2.h"
#include "game/heroes/missions/MissionUIUI2.h"
#include "game/heroes/missions/Mission_Hero.h"
#include "game/ui/tabs/TabMultiplex.h"
#include "tests/game/heroes/selection/HeroSelectionFixture.h"
#include "tests/support/DataPackage.h"

#include <gtest/gtest.h>

namespace {

using herotest::tr;

// Local time of 27 December 2026 at the hour given.
int64_t localMs(int day, int hour, int minute = 0, int second = 0)
{
    // The cast comes before the multiplication: a date in 2026 is about 1.8e12 milliseconds, far
    // beyond 32 bits.
    return static_cast<int64_t>(convert(2026, 12, day, hour, minute, second)) * 1000;
}

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

// Writes the three settings in which the dungeon keeps its day: the pair's index, the tries left
// and the date they belong to. An empty date stands for a first start.
void storeDay(int index, int tries, const std::string& date)
{
    settings()->setIntegerForKey("KEY_HERO_COPY_INDEX", index);
    settings()->setIntegerForKey("KEY_HERO_COPY_TIME", tries);
    settings()->setStringForKey("KEY_HERO_COPY_DATE", date);
}

class HeroDungeon : public herotest::HeroSelectionTest {
protected:
    void SetUp() override
    {
        HeroSelectionTest::SetUp();
        // A fixed morning, 10:00 on the 27th, so that no test depends on the day it runs or
        // crosses midnight by chance.
        engine::Clock::useManualTime(localMs(27, 10));
    }
    void TearDown() override
    {
        // The clock is shared by the whole process, so it is given back before the next test.
        engine::Clock::useSystemTime();
        HeroSelectionTest::TearDown();
    }

    // Opens the mission screen and switches to its tab 1, the dungeon. Returns nullptr when the
    // screen or the tab is not of the expected type, so callers assert on it first.
    Mission_Hero* openDungeon()
    {
        auto* wrapper = dynamic_cast<MissionUIUI2*>(ui()->showUIById(MissionUI2::kUiId, nullptr));
        if (!wrapper) {
            return nullptr;
        }
        TabMultiplex* tabs = wrapper->getScreen()->getTabAttach();
        tabs->selectTab(1);
        m_engine.step(2);
        return dynamic_cast<Mission_Hero*>(tabs->getLayer(1));
    }

    // Calls the button's handler directly, so a fight can be tried whatever the button looks like.
    void fight(Mission_Hero* tab) { tab->onClickStartMission(nullptr, engine::ui::TOUCH_EVENT_ENDED); }
};

// The sample table offers "1004;1005", "1002;1003" and "1003;1004" in turn.
TEST_F(HeroDungeon, TheDayRulesOnTheDeviceClock)
{
    // A new date moves to the next pair and gives five tries: index 1 becomes 2, and 2 wraps to 0
    // because the table has three pairs. On the same date 6 tries are cut to 5 with the index
    // kept, an index of 7 restarts at 0 with five tries, and -2 tries become 0 without counting as
    // a change.
    const struct {
        const char* what;
        int index;
        int tries;
        const char* date;
        int64_t now;
        bool changed;
        int wantIndex;
        int wantTries;
    } cases[] = {
        {"first start", 0, 0, "", localMs(27, 10), true, 0, 5},
        {"same day", 1, 3, "2026-12-27", localMs(27, 23, 59, 59), false, 1, 3},
        {"after midnight", 1, 0, "2026-12-27", localMs(28, 0, 0, 1), true, 2, 5},
        {"last entry wraps", 2, 1, "2026-12-26", localMs(27, 10), true, 0, 5},
        {"tries above five", 1, 6, "2026-12-27", localMs(27, 10), true, 1, 5},
        {"index outside", 7, 2, "2026-12-27", localMs(27, 10), true, 0, 5},
        {"negative tries", 1, -2, "2026-12-27", localMs(27, 10), false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeDay(c.index, c.tries, c.date);
        engine::Clock::useManualTime(c.now);
        HeroCopyData* day = HeroCopyData::create();
        ASSERT_NE(day, nullptr);
        ASSERT_EQ(day->getEntries().size(), 3u);
        // Stored a second time so that update() starts from the case's values, whatever create()
        // has already written back.
        storeDay(c.index, c.tries, c.date);
        EXPECT_EQ(day->update(), c.changed);
        EXPECT_EQ(day->getIndex(), c.wantIndex);
        EXPECT_EQ(day->getMissionTime(), c.wantTries);
        // Whichever case ran, the settings must end up with today's date and the corrected tries,
        // or the next start would apply the rules again.
        EXPECT_EQ(settings()->getStringForKey("KEY_HERO_COPY_DATE"), day->getNowTime());
        EXPECT_EQ(settings()->getIntegerForKey("KEY_HERO_COPY_TIME"), c.wantTries);
    }
}

TEST_F(HeroDungeon, TheCountdownShowsHoursAndMinutesToMidnight)
{
    // Seconds are dropped, not rounded: at 00:00:10 there are 23:59:50 left, shown as 23:59, and
    // at 23:00:30 there are 59 minutes and 30 seconds left, shown as 00:59.
    const struct {
        int64_t now;
        const char* shown;
    } cases[] = {{localMs(27, 0, 0, 10), "23:59"}, {localMs(27, 23, 0, 30), "00:59"}, {localMs(27, 12), "12:00"}};
    Mission_Hero* tab = openDungeon();
    ASSERT_NE(tab, nullptr);
    for (const auto& c : cases) {
        engine::Clock::useManualTime(c.now);
        // One frame is enough for the open tab to notice the new time.
        m_engine.step(1);
        EXPECT_EQ(text(tab->getRootWidget(), "txt_time"), c.shown);
    }
}

TEST_F(HeroDungeon, ANewDayWithTheTabOpenShowsTheNextPairAndFiveTries)
{
    Mission_Hero* tab = openDungeon();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(textIn(tab->getRootWidget(), "lay_hero_1", "txt_name"), tr("法师"));
    // The handler is given the clicked panel, which is how it can tell the second hero from the
    // first.
    tab->onClickHero(tab->getRootWidget()->seekWidgetByName("lay_hero_2"), engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(tab->getPickedHeroId(), "1005");
    EXPECT_TRUE(tab->getRootWidget()->seekWidgetByName("lay_hero_2")->seekWidgetByName("img_selected")->isVisible());
    // Reaching mission 4016 and owning the picked hero are the two conditions a fight needs.
    save->setMission("4016", 1);
    save->getRoleDataByID("1005")->setISOwen(true);
    fight(tab);
    EXPECT_EQ(text(tab->getRootWidget(), "txt_fight_num"), "5");

    // Five seconds into the 28th the index goes from 0 to 1, so the pair "1004;1005" gives way to
    // "1002;1003". The earlier pick of the second hero must not carry over: the first of the new
    // pair is picked.
    engine::Clock::useManualTime(localMs(28, 0, 0, 5));
    m_engine.step(1);
    EXPECT_EQ(textIn(tab->getRootWidget(), "lay_hero_1", "txt_name"), tr("剑士"));
    EXPECT_EQ(textIn(tab->getRootWidget(), "lay_hero_2", "txt_name"), tr("弓手"));
    EXPECT_EQ(text(tab->getRootWidget(), "txt_fight_num"), "5");
    EXPECT_EQ(tab->getPickedHeroId(), "1002");
    EXPECT_EQ(tab->getPickedIndex(), 0);
}

TEST_F(HeroDungeon, TheDungeonOpensAtMission4016AndGivesFiveFights)
{
    // 1004 is the first hero of the first pair and so the one picked when the tab opens.
    save->getRoleDataByID("1004")->setISOwen(true);
    Mission_Hero* tab = openDungeon();
    ASSERT_NE(tab, nullptr);
    // One mission short of the unlock: the fight only shows a toast, and no scene status is sent.
    save->setMission("4015", 1);
    fight(tab);
    EXPECT_EQ(toasts(), (std::vector<std::string>{tr("通关第三章后解锁")}));
    EXPECT_TRUE(m_statuses.empty());

    save->setMission("4016", 1);
    // Each fight sends one mission status and uses one try, so five of them bring the stored tries
    // from 5 to 0.
    for (int k = 0; k < 5; ++k) {
        fight(tab);
    }
    EXPECT_EQ(m_statuses.size(), 5u);
    EXPECT_EQ(m_statuses.back(), kGameSceneStatusMission);
    EXPECT_EQ(hub->getCurrentMission(1), "20001");
    EXPECT_EQ(hub->getCurrentMissionType(), 1);
    EXPECT_EQ(hub->getSelectRoles(), (std::vector<std::string>{"1004"}));
    EXPECT_EQ(hub->getHeroCopyRoleId(), "1004+++");
    EXPECT_FALSE(hub->getISTestHero());
    EXPECT_EQ(settings()->getIntegerForKey("KEY_HERO_COPY_TIME"), 0);

    // The sixth is turned down: the number of statuses stays at five and a toast gives the reason.
    fight(tab);
    EXPECT_EQ(m_statuses.size(), 5u);
    EXPECT_EQ(toasts().back(), tr("次数不足"));
}

TEST_F(HeroDungeon, AnUnownedHeroAsksToGoRecruiting)
{
    save->setMission("4016", 1);
    Mission_Hero* tab = openDungeon();
    ASSERT_NE(tab, nullptr);
    // With the mission reached but the hero not owned, the fight opens alert 84 instead of a
    // battle.
    fight(tab);
    m_engine.step(2);
    EXPECT_TRUE(m_statuses.empty());
    ASSERT_TRUE(ui()->hasUIObject(84));
    // The alert's answer arrives as a notification with a number: 0 declines and must not open UI
    // 212, 1 accepts and does.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_ALERTUI_SURE", engine::Integer::create(0));
    EXPECT_FALSE(ui()->hasUIObject(212));

    // The first answer has settled the first alert, so a new fight is needed to ask again.
    fight(tab);
    engine::NotificationCenter::getInstance()->postNotification("EVENT_ALERTUI_SURE", engine::Integer::create(1));
    EXPECT_TRUE(ui()->hasUIObject(212));
    // Being sent to recruit costs no try.
    EXPECT_EQ(settings()->getIntegerForKey("KEY_HERO_COPY_TIME"), 5);
}

// A pair without two heroes, or naming a hero without a saved row, is left out.
TEST(HeroDungeonTable, PairsWithoutTwoKnownHeroesAreSkipped)
{
    std::vector<std::string> sql;
    // Copies the sample's sources except those that mention hero_copy_free, so that the table
    // below replaces the sample's one instead of clashing with it.
    for (const std::string& source : qvtest::sampleStaticSources()) {
        if (source.find("hero_copy_free") == std::string::npos) {
            sql.push_back(source);
        }
    }
    // The first row holds the column titles and is not a pair. Row 1 names 9999, which has no
    // saved hero, row 2 has a single hero and row 3 none, so only row 4 is left and becomes the
    // pair of the day.
    sql.push_back(qvtest::tableSql("hero_copy_free", {"id", "heros", "name"},
                                   {{"编号", "英雄", "名称"},
                                    {"1", "1002;9999", ""},
                                    {"2", "1004", ""},
                                    {"3", "", ""},
                                    {"4", "1002;1003", ""}}));
    qvtest::DataPackage package(sql);
    HeroCopyData* day = HeroCopyData::create();
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->getEntries(), (std::vector<std::string>{"1002;1003"}));
    EXPECT_EQ(day->getHeroCopy(), "1002;1003");
}

// Feeds the result screen through the battle hooks, so no battle has to be fought. The hooks read
// m_drops and m_result when they are called, which is why a test sets both before show().
class HeroDungeonResult : public herotest::HeroSelectionTest {
protected:
    void SetUp() override
    {
        HeroSelectionTest::SetUp();
        m_drops = engine::Dictionary::create();
        // create() hands out an object the fixture does not own; without the retain it could be
        // gone before the screen asks for it. TearDown() releases it.
        m_drops->retain();
        BattleHooks::shared().battleDrops = [this] { return m_drops; };
        BattleHooks::shared().resultState = [this] { return m_result; };
    }
    void TearDown() override
    {
        m_drops->release();
        HeroSelectionTest::TearDown();
    }

    void drop(int itemId, int count, const std::string& holder = "0")
    {
        BackPackItemData* item = BackPackItemData::create();
        item->setItemID(itemId);
        item->setItemNum(count);
        item->setRoleID(holder);
        // The item id is the key, so a test drops each id once and gives the amount as the count.
        m_drops->setObject(item, itemId);
    }

    engine::ui::Widget* show()
    {
        // Opens the screen and steps one frame before its widgets are read; nullptr when it did
        // not open.
        auto* wrapper = dynamic_cast<MissionHeroResultUI*>(ui()->showUIById(MissionHeroResult::kUiId, nullptr));
        m_engine.step(1);
        return wrapper ? wrapper->getScreen()->getRoot() : nullptr;
    }

    static bool shown(engine::ui::Widget* root, const char* name) { return root->seekWidgetByName(name)->isVisible(); }

    engine::Dictionary* m_drops = nullptr;
    int m_result = 0;
};

TEST_F(HeroDungeonResult, AWonRunWithOneDropShowsVictory)
{
    m_result = 1;
    // Of the three drops only item 204 takes a slot. Item 1, the copper, and item 301, which is
    // held by hero 1002, are left out, so the second slot stays hidden.
    drop(1, 500);
    drop(204, 3);
    drop(301, 1, "1002");
    engine::ui::Widget* root = show();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(shown(root, "IMG_heidi_1"));
    EXPECT_TRUE(shown(root, "IMG_daoju_1"));
    EXPECT_FALSE(shown(root, "IMG_heidi_2"));
    EXPECT_TRUE(shown(root, "IMG_shengli"));
    EXPECT_FALSE(shown(root, "IMG_youlost"));
    EXPECT_FALSE(shown(root, "txt_reward_tip"));
    // The amount is the last child of the slot, so the check depends on the label being added
    // after the slot's other parts.
    auto* amount = dynamic_cast<engine::ui::Label*>(root->seekWidgetByName("IMG_heidi_1")->getChildren().back());
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getStringValue(), "+3");
}

TEST_F(HeroDungeonResult, ALostRunWithOnlyCopperShowsNoSpoils)
{
    // State 2 is a lost run, where 1 in the other tests is a won one. Copper takes no slot here
    // either, so the tip about missing spoils appears.
    m_result = 2;
    drop(1, 500);
    engine::ui::Widget* root = show();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(shown(root, "IMG_heidi_1"));
    EXPECT_FALSE(shown(root, "IMG_shengli"));
    EXPECT_TRUE(shown(root, "IMG_youlost"));
    EXPECT_TRUE(shown(root, "txt_reward_tip"));
    EXPECT_EQ(text(root, "txt_reward_tip"), tr("未获得战利品"));
}

TEST_F(HeroDungeonResult, ThreeDropsFillTwoSlotsAndTheReturnGoesToTheCity)
{
    m_result = 1;
    // All three can be shown, but the screen has two slots, so the third drop gets none.
    drop(201, 1);
    drop(204, 2);
    drop(301, 3);
    engine::ui::Widget* root = show();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(shown(root, "IMG_daoju_1"));
    EXPECT_TRUE(shown(root, "IMG_daoju_2"));
    auto* back = dynamic_cast<MissionHeroResultUI*>(ui()->getUIObject(MissionHeroResult::kUiId))->getScreen();
    // Leaving must do both: close the screen and ask once for the return to the city.
    back->onClose(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(ui()->hasUIObject(MissionHeroResult::kUiId));
    EXPECT_EQ(m_cityReturns, 1);
}

} // namespace
