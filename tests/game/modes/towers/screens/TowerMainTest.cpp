/*
 * Tests the tower floor screen in the endless and season modes, from the first opening of a run to
 * the scroll onto a Big Boss floor. A test usually writes the run's record through `openFloor` or
 * `winBossOf`, opens the screen with `open`, then calls a handler or posts a notification and
 * compares widgets with the saved record. The record comes first, because the screen builds its
 * panels from it on entering. Records, counters and the screen registry are shared objects, so
 * loops that reuse a mode set up the record again and remove the screen between cases. Animated
 * changes need engine steps before they can be checked.
 */
#include "engine/armature/Armature.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "game/app/HookConnections.h"
#include "game/common/RandomUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/screens/EndlessBigBossFloorUI.h"
#include "game/modes/towers/screens/EndlessChestUI.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorLocalData.h"
#include "game/modes/towers/screens/EndlessFloorUI.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessGameNumber.h"
#include "game/modes/towers/records/EndlessHeroLocalData.h"
#include "game/modes/towers/screens/EndlessHeroRemainsUI.h"
#include "game/modes/towers/screens/EndlessRankSmallUI.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/modes/towers/screens/EndlessSeasonMain.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/screens/EndlessTowerMain.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/modes/towers/records/NewEndlessFloorData.h"
#include "game/modes/towers/screens/EndlessInspireView.h"
#include "game/modes/towers/records/TowerInspireData.h"
#include "game/ui/screens/MessageBox2.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/modes/towers/screens/TowerRun.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempDir.h"
#include "tests/support/ToastTitles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::Widget;

// Handlers called directly receive the event that ends a touch, which stands for a completed
// press.
const engine::ui::TouchEventType kUp = engine::ui::TOUCH_EVENT_ENDED;
// One floor's scroll lasts a second.
const int kScrollFrames = 31;

class TowerMain : public towertest::TowerScreenFixture {
protected:
    // The fixed seed makes random draws, such as the pre-rolled mission count of the next floor,
    // repeat from run to run. Expectations still read that count from the store instead of
    // hard-coding it, so they do not depend on this seed.
    TowerMain()
        : TowerScreenFixture(11)
    {
    }

    static UIManager* ui() { return UIManager::shareManager(); }

    // Opens the floor screen of the mode and lets it enter the stage.
    EndlessTowerMain* open(int mode)
    {
        // Each mode's table names its own screen id, so the same helper opens either tower.
        const int id = getEndlessTable(mode)->mainUiId;
        ui()->showUIById(id, nullptr);
        m_engine.step();
        return screenOf<EndlessTowerMain>(ui()->getUIObject(id));
    }

    // The open floor with its boss mission won, the others not played; the floor before it was
    // left with one mission.
    static void winBossOf(int mode, int floorId)
    {
        // The previous floor is opened first, because the later call replaces it as the open
        // floor. Swapping the two calls would leave the run on `floorId - 1`. Floor 0 has nothing
        // below it and skips this step.
        if (floorId > 0) {
            towertest::openFloor(mode, floorId - 1, {kEndlessMissionWon});
        }
        // The statuses follow the order of the floor's mission list, since `openFloor` pairs them
        // with missions by index. A floor of normal, boss, normal missions gives not played, won,
        // not played.
        const std::vector<NewEndlessMissionData> all = getEndlessFloorData(mode)->getFloor(floorId)->getAllMission();
        std::vector<int> statuses;
        for (const NewEndlessMissionData& mission : all) {
            const int type = getEndlessFloorData(mode)->getMissionType(floorId, mission.missionId);
            statuses.push_back(isEndlessMissionBossType(type) ? kEndlessMissionWon : kEndlessMissionNotPlayed);
        }
        // Keeps at most four missions. `openFloor` cuts the floor's mission list to the number of
        // statuses, so a floor with six records is opened with its first four, and a boss listed
        // later than that would not be part of the run.
        statuses.resize(std::min<size_t>(statuses.size(), 4));
        towertest::openFloor(mode, floorId, statuses);
    }

    // The slot index of the panel that shows the mission.
    static int slotOf(EndlessFloorUI* panel, const std::string& missionId)
    {
        // A slot matches when its user object is a string equal to the mission id and the slot is
        // visible. An empty slot fails the cast and is skipped, and a hidden slot does not count
        // even if it carries the id. Without a match the result is -1, so callers check for `>= 0`
        // before using it as an index.
        for (int i = 0; i < panel->getFloorCount(); ++i) {
            auto* id = dynamic_cast<engine::String*>(panel->getSlot(i)->getUserObject());
            if (id && id->getString() == missionId && panel->getSlot(i)->isVisible()) {
                return i;
            }
        }
        return -1;
    }

    // The won boss's slot on the middle panel.
    static int bossSlot(EndlessTowerMain* screen)
    {
        // Looks for the first won mission of the saved record, then finds the slot that shows it.
        // This is the boss only because `winBossOf` marks nothing but boss missions as won. A
        // record without a win gives -1, as does a won mission that no visible slot shows.
        EndlessFloorUI* middle = screen->getFloorPanel(kEndlessFloorMiddle);
        for (const EndlessMissionLocalData& mission : getEndlessFloorUserData(screen->getMode())->getData().missions) {
            if (mission.status == kEndlessMissionWon) {
                return slotOf(middle, mission.missionId);
            }
        }
        return -1;
    }

    // Calls the panel's handler directly with the slot's button, so neither the touch dispatcher
    // nor the button's visibility plays a part. What is tested is the panel's own decision to
    // accept or ignore the press. The slot must be a valid index.
    static void touchSlot(EndlessFloorUI* panel, int slot)
    {
        panel->onClickExp(panel->getSlot(slot)->getChildByName("btn_exp"), kUp);
    }

    // Searches the whole widget tree by name and passes a null root on as a null result.
    static Widget* child(Widget* root, const char* name) { return root ? root->seekWidgetByName(name) : nullptr; }
    static std::string texture(Widget* image)
    {
        auto* view = dynamic_cast<engine::ui::ImageView*>(image);
        return view ? view->getTextureFile() : "<none>";
    }
    // Looks only among the direct children of `lay_bg`, where the floor images sit. A null result
    // is meaningful here: the scroll test uses it to see that `img_temp` is gone.
    static Widget* background(EndlessTowerMain* screen, const char* name)
    {
        return screen->getRootWidget()->getChildByName("lay_bg")->getChildByName(name);
    }

    // Heroes of the fresh save's records.
    static std::vector<std::string> knownHeroes()
    {
        // Keeps the candidate ids that have role data in the save. The number returned depends on
        // the save, so each caller asserts the minimum it needs before indexing.
        std::vector<std::string> ids;
        for (const char* id : {"1002", "1003", "1004", "1005", "1011"}) {
            if (DataManager::shareDataManager()->getUserData()->getRoleDataByID(id)) {
                ids.push_back(id);
            }
        }
        return ids;
    }
};

// Opens each mode without preparing a record, so entering the screen itself has to create the run
// on floor 0. The two modes keep separate stores, which lets the second case start as fresh as the
// first.
TEST_F(TowerMain, ANewRunOpensTheFirstFloorOnEntering)
{
    const struct {
        int mode;
        const char* layout;
        bool chests;
    } cases[] = {{kEndlessMode, "endless_main.json", true}, {kSeasonMode, "season_main.json", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EndlessTowerMain* screen = open(c.mode);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getUIName(), c.layout);
        EndlessFloorUserData* store = getEndlessFloorUserData(c.mode);
        // Taken after the screen has entered, as the missions exist only once the first floor has
        // been opened.
        const EndlessFloorLocalData floor = store->getData();
        ASSERT_FALSE(floor.missions.empty()) << "the first floor was opened";
        EXPECT_EQ(floor.floor, 0);
        // The count of missions left behind is zero because no floor precedes floor 0, which is
        // also why there is no bottom panel below.
        EXPECT_EQ(store->getLastMissions(), 0);

        Widget* root = screen->getRootWidget();
        EXPECT_EQ(texture(background(screen, "img_bottom")), getEndlessTable(c.mode)->floorBackground);
        // The label counts from one while the record counts from zero: floor 0 reads "1".
        EXPECT_EQ(text(root, "txt_floor_num"), "1");
        EXPECT_EQ(screen->getFloorPanel(kEndlessFloorBottom), nullptr) << "no floor was left yet";
        EndlessFloorUI* middle = screen->getFloorPanel(kEndlessFloorMiddle);
        ASSERT_NE(middle, nullptr);
        for (const EndlessMissionLocalData& mission : floor.missions) {
            const int slot = slotOf(middle, mission.missionId);
            ASSERT_GE(slot, 0) << mission.missionId;
            EXPECT_TRUE(middle->getSlot(slot)->getChildByName("img_no_exp")->isVisible());
        }
        EndlessFloorUI* top = screen->getFloorPanel(kEndlessFloorTop);
        ASSERT_NE(top, nullptr);
        // The top panel previews a floor that is not open yet, so its missions cannot be looked up
        // in the record. Only the number of visible slots can be compared with the store.
        int previewed = 0;
        for (int i = 0; i < top->getFloorCount(); ++i) {
            previewed += top->getSlot(i)->isVisible() ? 1 : 0;
        }
        EXPECT_EQ(previewed, store->getNextMissions()) << "the pre-rolled count of the next floor";
        EXPECT_FALSE(child(root, "btn_reset")->isVisible()) << "nothing played yet";
        EXPECT_EQ(screen->getChestPanel() != nullptr, c.chests);
        ASSERT_NE(screen->getRankPanel(), nullptr);
        EXPECT_EQ(screen->getRankPanel()->getMode(), c.mode);
        // The panel's top edge has to touch y = 640. A panel 100 high, for example, would have to
        // sit at y = 540.
        EXPECT_FLOAT_EQ(screen->getRankPanel()->getPositionY() + screen->getRankPanel()->getContentSize().height, 640);
        ASSERT_NE(screen->getHeroRemains(), nullptr);
        EXPECT_FLOAT_EQ(screen->getHeroRemains()->getPositionX(), screen->getRankPanel()->getContentSize().width)
            << "beside the rank preview";
        // At the start of a run every hero in the save still counts as remaining, so the number
        // shown equals the size of the player list.
        EXPECT_EQ(screen->getHeroRemains()->getShownCount(),
                  static_cast<int>(DataManager::shareDataManager()->getUserData()->getPlayers()->count()));
        EXPECT_EQ(screen->getFloorLayer()->getName(), "lay_floor");

        screen->onClickClose(child(root, "btn_close"), kUp);
        m_engine.step();
        EXPECT_FALSE(ui()->hasUIObject(getEndlessTable(c.mode)->mainUiId));
    }
}

// The button depends on the run's progress as a whole. On floor 0 one lost mission is enough to
// show it, while on floor 1 it shows even with two unplayed missions, because a run gets there
// only by playing the floor below.
TEST_F(TowerMain, TheResetButtonShowsOnceTheRunHasPlayedSomething)
{
    const struct {
        int floor;
        std::vector<int> statuses;
        bool shown;
    } cases[] = {
        {0, {kEndlessMissionNotPlayed, kEndlessMissionNotPlayed}, false},
        {0, {kEndlessMissionLost, kEndlessMissionNotPlayed}, true},
        {1, {kEndlessMissionNotPlayed, kEndlessMissionNotPlayed}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        towertest::openFloor(kEndlessMode, c.floor, c.statuses);
        EndlessTowerMain* screen = open(kEndlessMode);
        ASSERT_NE(screen, nullptr);
        Widget* reset = child(screen->getRootWidget(), "btn_reset");
        EXPECT_EQ(reset->isVisible(), c.shown);
        // Visibility and touch are checked separately, since a hidden button that still took
        // touches would pass the first check alone.
        EXPECT_EQ(reset->isTouchEnabled(), c.shown);
        // Removes the screen so that the next case opens it again from its own record.
        ui()->removeUIByID(EndlessTowerMain::kUiId);
        m_engine.step();
    }
}

// Follows one scroll in three stages: the record and the floor number change at the touch, the
// panels are locked while they move, and afterwards each panel has taken over the place below it.
TEST_F(TowerMain, AWonBossScrollsOneFloorUpInOneSecond)
{
    winBossOf(kEndlessMode, 0);
    EndlessTowerMain* screen = open(kEndlessMode);
    ASSERT_NE(screen, nullptr);
    const int slot = bossSlot(screen);
    ASSERT_GE(slot, 0);
    Widget* layer = screen->getRootWidget()->getChildByName("lay_bg");
    // The start height and the top floor's image and panel are remembered now, because after the
    // scroll the same objects are expected in the middle position.
    const float start = layer->getPositionY();
    Widget* oldTop = background(screen, "img_top");
    EndlessFloorUI* oldTopPanel = screen->getFloorPanel(kEndlessFloorTop);
    // Read before the touch, while the store's count still refers to the floor that is about to
    // open.
    const int preRolled = getEndlessFloorUserData(kEndlessMode)->getNextMissions();

    touchSlot(screen->getFloorPanel(kEndlessFloorMiddle), slot);
    // No frame has run since the touch, so this shows that the floor is opened and saved at once
    // and not at the end of the animation.
    const EndlessFloorLocalData opened = getEndlessFloorUserData(kEndlessMode)->getData();
    EXPECT_EQ(opened.floor, 1);
    EXPECT_EQ(static_cast<int>(opened.missions.size()), preRolled) << "the next floor takes the pre-rolled count";
    EXPECT_EQ(text(screen->getRootWidget(), "txt_floor_num"), "2");
    m_engine.step(2);
    ASSERT_NE(screen->getFloorPanel(kEndlessFloorTemp), nullptr);
    EXPECT_NE(background(screen, "img_temp"), nullptr);
    // The loop relies on the middle and top indices following each other. Both panels must be
    // marked as moving, or a touch could open another floor halfway through the scroll.
    for (int index = kEndlessFloorMiddle; index <= kEndlessFloorTop; ++index) {
        EXPECT_TRUE(screen->getFloorPanel(index)->getMoving()) << index;
    }
    // If this second press were accepted, the record would move on from floor 1.
    touchSlot(screen->getFloorPanel(kEndlessFloorMiddle), slot);
    EXPECT_EQ(getEndlessFloorUserData(kEndlessMode)->getData().floor, 1) << "no touch during the scroll";

    m_engine.step(kScrollFrames);
    EXPECT_EQ(screen->getFloorPanel(kEndlessFloorTemp), nullptr);
    EXPECT_EQ(background(screen, "img_temp"), nullptr);
    // Compares pointers and not textures: the old top image and panel must themselves become the
    // middle ones, without being rebuilt.
    EXPECT_EQ(background(screen, "img_middle"), oldTop);
    EXPECT_EQ(screen->getFloorPanel(kEndlessFloorMiddle), oldTopPanel);
    EXPECT_FLOAT_EQ(layer->getPositionY(), start - getEndlessTable(kEndlessMode)->floorMoveDistance);
    // The floor layer is compared with the start height of the background layer, so the check also
    // requires that both layers begin at the same height and move together.
    EXPECT_FLOAT_EQ(screen->getFloorLayer()->getPositionY(), start - getEndlessTable(kEndlessMode)->floorMoveDistance);
    EndlessFloorUI* bottom = screen->getFloorPanel(kEndlessFloorBottom);
    ASSERT_NE(bottom, nullptr);
    EXPECT_FALSE(bottom->getMoving());
    // The bottom image now uses `floorBackgroundNext`, because the floor below is no longer drawn
    // with the picture used when the run opened.
    EXPECT_EQ(texture(background(screen, "img_bottom")), getEndlessTable(kEndlessMode)->floorBackgroundNext);
    // The middle panel previewed only a number of slots before. Each mission opened at the touch
    // must now have a visible slot there.
    for (const EndlessMissionLocalData& mission : opened.missions) {
        const int shown = slotOf(screen->getFloorPanel(kEndlessFloorMiddle), mission.missionId);
        EXPECT_GE(shown, 0) << mission.missionId;
    }
    EXPECT_TRUE(child(screen->getRootWidget(), "btn_reset")->isVisible());
}

// A next-floor request at the top of the tower opens nothing: the panel that asked takes touches
// again, and neither the run nor the day's play counter changes.
TEST_F(TowerMain, AtTheTopOfTheTowerTheRequestOpensNothingAndReleasesThePanel)
{
    // The highest floor id of the sample tower. The assertion on floor 4 stops the test here if
    // the package ever gains another floor, since the request would then open one.
    const int last = 3;
    winBossOf(kEndlessMode, last);
    ASSERT_EQ(getEndlessFloorData(kEndlessMode)->getFloor(last + 1), nullptr);
    const std::string playKey = getEndlessGameNumberKey(kEndlessMode)->playKey;
    // Gives the counter a known value, so that both an increase and a reset to zero would be
    // noticed.
    engine::UserDefault::getInstance()->setIntegerForKey(playKey.c_str(), 1);
    EndlessTowerMain* screen = open(kEndlessMode);
    ASSERT_NE(screen, nullptr);
    const float start = screen->getRootWidget()->getChildByName("lay_bg")->getPositionY();
    EndlessFloorUI* middle = screen->getFloorPanel(kEndlessFloorMiddle);
    ASSERT_NE(middle, nullptr);

    // Puts the panel into the locked state of one waiting for its request to be answered. Without
    // this the later check that it has been released would prove nothing.
    middle->setMoving(true);
    // Posts the request itself instead of touching a slot, so the screen's answer is tested apart
    // from the panel's own rules.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_GOTO_NEXT_FLOOR", nullptr);
    // Waits as long as a full scroll takes, so a scroll started by mistake would have moved the
    // layer by now.
    m_engine.step(kScrollFrames);
    EXPECT_FALSE(middle->getMoving());
    EXPECT_EQ(getEndlessFloorUserData(kEndlessMode)->getData().floor, last);
    EXPECT_EQ(screen->getFloorPanel(kEndlessFloorTemp), nullptr);
    EXPECT_FLOAT_EQ(screen->getRootWidget()->getChildByName("lay_bg")->getPositionY(), start);
    EXPECT_EQ(counter(playKey), 1);
    EXPECT_TRUE(ui()->hasUIObject(EndlessTowerMain::kUiId));
    EXPECT_EQ(text(screen->getRootWidget(), "txt_floor_num"), std::to_string(last + 1));
}

// The reset needs the right button and the right action together. The first two cases use the
// reset action with other buttons, the third uses the confirming button with a different action,
// and only the last combines both.
TEST_F(TowerMain, ConfirmingTheResetGivesTheRunUpAndAnyOtherAnswerKeepsIt)
{
    const std::vector<std::string> heroes = knownHeroes();
    ASSERT_GE(heroes.size(), 1u);
    const std::string playKey = getEndlessGameNumberKey(kEndlessMode)->playKey;
    const struct {
        MSG_BTN_INDEX button;
        int action;
        bool reset;
    } cases[] = {
        {MSG_BTN_1, EndlessTowerMain::kResetAction, false},
        {MSG_BTN_2, EndlessTowerMain::kResetAction, false},
        {MSG_BTN_4, 0, false},
        {MSG_BTN_4, EndlessTowerMain::kResetAction, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Every case writes the floor, the line-up and the counter again, so no result can come
        // from what an earlier case left behind.
        towertest::openFloor(kEndlessMode, 1, {kEndlessMissionLost});
        ASSERT_TRUE(getEndlessRoleUserData(kEndlessMode)->setBattleHero({heroes[0]}));
        engine::UserDefault::getInstance()->setIntegerForKey(playKey.c_str(), 1);
        EndlessTowerMain* screen = open(kEndlessMode);
        ASSERT_NE(screen, nullptr);
        // Calls the message box callback directly; its return value tells the box whether to
        // close.
        EXPECT_TRUE(screen->onClickBtn(c.button, c.action)) << "the box always closes";
        m_engine.step();
        // One table value drives four checks. A reset clears the counter, the missions, the
        // line-up and the screen together, while any other answer leaves all four as they were.
        EXPECT_EQ(counter(playKey), c.reset ? 0 : 1);
        EXPECT_EQ(getEndlessFloorUserData(kEndlessMode)->getData().missions.empty(), c.reset);
        EXPECT_EQ(getEndlessRoleUserData(kEndlessMode)->getBattleHero(true).empty(), c.reset);
        EXPECT_EQ(ui()->hasUIObject(EndlessTowerMain::kUiId), !c.reset);
        // Closes the screen in the cases that kept it. After the confirmed reset it has already
        // gone.
        ui()->removeUIByID(EndlessTowerMain::kUiId);
        m_engine.step();
    }
}

// The connection is tested before the confirmation is offered: without one no box opens, a toast
// names the reason and the run stays on its floor.
TEST_F(TowerMain, WithoutNetworkTheResetOnlySaysSo)
{
    towertest::openFloor(kEndlessMode, 1, {kEndlessMissionLost});
    EndlessTowerMain* screen = open(kEndlessMode);
    ASSERT_NE(screen, nullptr);
    ASSERT_FALSE(InterfaceManager::isNetConnect()) << "no host answers in this test";
    screen->onReset(child(screen->getRootWidget(), "btn_reset"), kUp);
    m_engine.step();
    EXPECT_FALSE(ui()->hasUIObject(MessageBox2::kUiId));
    // Only the newest toast is compared, so earlier banners do not disturb the check.
    const std::vector<std::string> shown = qvtest::toastTitles();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), VZLanguage::share()->getString("网络未连接"));
    EXPECT_EQ(getEndlessFloorUserData(kEndlessMode)->getData().floor, 1);
}

// Covers the three looks of a slot, which are alive with a health bar, dead with a status image,
// and empty. It then replaces the line-up through the selection event.
TEST_F(TowerMain, TheHeroSlotsShowTheLineUpAndFollowTheSelection)
{
    const std::vector<std::string> heroes = knownHeroes();
    ASSERT_GE(heroes.size(), 3u);
    EndlessRoleUserData* roles = getEndlessRoleUserData(kSeasonMode);
    // The saved value 40 is expected as 40 percent on the health bar, so `hp` is compared without
    // any conversion.
    EndlessHeroLocalData hurt;
    hurt.heroId = heroes[0];
    hurt.hp = 40;
    EndlessHeroLocalData dead;
    dead.heroId = heroes[1];
    dead.lifeStatus = kEndlessHeroDead;
    ASSERT_TRUE(roles->saveHero(hurt));
    ASSERT_TRUE(roles->saveHero(dead));
    ASSERT_TRUE(roles->setBattleHero({heroes[0], heroes[1]}));

    EndlessTowerMain* screen = open(kSeasonMode);
    ASSERT_NE(screen, nullptr);
    Widget* left = screen->getRootWidget()->getChildByName("lay_left");
    Widget* first = left->getChildByName("hero_1");
    Widget* second = left->getChildByName("hero_2");
    Widget* third = left->getChildByName("hero_3");
    EXPECT_TRUE(first->isVisible());
    // The picture's suffix tells the states apart: `__c` for a living hero and `__a` for a dead
    // one.
    EXPECT_EQ(texture(first->getChildByName("img_hero")), "hero_res/" + heroes[0] + "__c.png");
    EXPECT_EQ(static_cast<engine::ui::LoadingBar*>(first->getChildByName("bar_hp"))->getPercent(), 40);
    EXPECT_FALSE(first->getChildByName("img_status")->isVisible());
    // Only the sign is checked, as the number behind it depends on the hero's data.
    EXPECT_EQ(text(first, "txt_atk_num").substr(0, 1), "+");
    EXPECT_EQ(texture(second->getChildByName("img_hero")), "hero_res/" + heroes[1] + "__a.png");
    EXPECT_FALSE(second->getChildByName("bar_hp")->isVisible());
    EXPECT_TRUE(second->getChildByName("img_status")->isVisible());
    EXPECT_FALSE(third->isVisible());
    EXPECT_EQ(text(third, "txt_def_num"), "0");

    // The keys "1" and "2" give the slot order. The new line-up is therefore `heroes[2]`,
    // `heroes[0]`, and the dead `heroes[1]` drops out.
    MissionSelectHeroData* selection = MissionSelectHeroData::create();
    selection->getDicHeros()->setObject(engine::String::create(heroes[2]), "1");
    selection->getDicHeros()->setObject(engine::String::create(heroes[0]), "2");
    DataManager::shareDataManager()->setMissionSelectHeroData(selection);
    engine::NotificationCenter::getInstance()->postNotification("EVENT_SELECT_HERO", nullptr);
    // No engine step lies between the post and this check, so the screen must save the line-up and
    // refresh the slots while handling the notification.
    EXPECT_EQ(roles->getBattleHero(true), (std::vector<std::string>{heroes[2], heroes[0]}));
    EXPECT_EQ(texture(first->getChildByName("img_hero")), "hero_res/" + heroes[2] + "__c.png");
    EXPECT_EQ(texture(second->getChildByName("img_hero")), "hero_res/" + heroes[0] + "__c.png");
}

// The label follows the notification, not the saved level itself, so each change is written first
// and then announced.
TEST_F(TowerMain, TheInspireShowsItsLevelsPercentAndOpensTheInspireScreen)
{
    EndlessTowerMain* screen = open(kEndlessMode);
    ASSERT_NE(screen, nullptr);
    Widget* root = screen->getRootWidget();
    EXPECT_EQ(text(root, "txt_guwu_pro"), "  ");
    TowerInspireData* level = TowerInspireData::create(1);
    ASSERT_NE(level, nullptr) << "the package has a first inspire level";
    ASSERT_TRUE(getEndlessFloorUserData(kEndlessMode)->updateInsprite(1));
    engine::NotificationCenter::getInstance()->postNotification("EVENT_INSPIRE_SUCCESSED", nullptr);
    EXPECT_EQ(text(root, "txt_guwu_pro"), level->getPercentString());
    // Level 999 is stored but has no record to take a percentage from, so the label must keep the
    // text of level 1.
    ASSERT_TRUE(getEndlessFloorUserData(kEndlessMode)->updateInsprite(999));
    engine::NotificationCenter::getInstance()->postNotification("EVENT_INSPIRE_SUCCESSED", nullptr);
    EXPECT_EQ(text(root, "txt_guwu_pro"), level->getPercentString()) << "a level without a record changes nothing";

    // Puts the valid level back, because the offer is worked out from the stored level. Level 1
    // leads to an offer of level 2, while 999 would have no successor.
    ASSERT_TRUE(getEndlessFloorUserData(kEndlessMode)->updateInsprite(1));
    screen->onInspire(child(root, "btn_guwu"), kUp);
    m_engine.step();
    auto* offer = screenOf<EndlessInspireView>(ui()->getUIObject(EndlessInspireView::kUiId));
    ASSERT_NE(offer, nullptr);
    TowerInspireData* next = TowerInspireData::create(2);
    ASSERT_NE(next, nullptr) << "the package has a second inspire level";
    EXPECT_EQ(text(offer->getRootWidget(), "txt_num"), next->getPercentString()) << "the next level is offered";
}

// Starts one floor below a Big Boss floor, so a single scroll brings the boss figure onto the
// stage and the one-slot panel from the preview into the middle.
TEST_F(TowerMain, TheSeasonBossAppearsWhenTheScrollReachesABigBossFloor)
{
    const int bigBossFloor = 2;
    // Guards the sample data: if floor 2 stopped being a Big Boss floor, the test would stop here
    // and not fail later on an absent figure.
    ASSERT_EQ(getEndlessFloorData(kSeasonMode)->getMissionMaxType(bigBossFloor), kEndlessMissionBigBoss);
    winBossOf(kSeasonMode, bigBossFloor - 1);
    EndlessTowerMain* screen = open(kSeasonMode);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(dynamic_cast<EndlessBigBossFloorUI*>(screen->getFloorPanel(kEndlessFloorTop)), nullptr)
        << "the preview of a Big Boss floor has one slot";
    const int slot = bossSlot(screen);
    ASSERT_GE(slot, 0);
    const float start = screen->getRootWidget()->getChildByName("lay_bg")->getPositionY();

    // Finds the figure by class among the root's direct children, and searches again on each call
    // because the node is created and removed during the test. The first armature found counts as
    // the boss.
    auto boss = [screen]() -> engine::Node* {
        for (engine::Node* node : screen->getRootWidget()->getChildren()) {
            if (dynamic_cast<engine::Armature*>(node)) {
                return node;
            }
        }
        return nullptr;
    };
    touchSlot(screen->getFloorPanel(kEndlessFloorMiddle), slot);
    // Brackets the half-second delay: after 10 steps the figure must not exist, and after 18 in
    // total it must.
    m_engine.step(10);
    EXPECT_EQ(boss(), nullptr) << "not before half a second";
    m_engine.step(8);
    engine::Node* shown = boss();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getZOrder(), 100000);
    m_engine.step(kScrollFrames);
    // The formula is the same as in the endless test, so the direction of the scroll comes from
    // the sign of the table's distance.
    EXPECT_FLOAT_EQ(screen->getRootWidget()->getChildByName("lay_bg")->getPositionY(),
                    start - getEndlessTable(kSeasonMode)->floorMoveDistance)
        << "the season tower scrolls the other way";
    EXPECT_NE(dynamic_cast<EndlessBigBossFloorUI*>(screen->getFloorPanel(kEndlessFloorMiddle)), nullptr);
    // The figure may outlast the scroll, so its removal is awaited within a limit of 60.
    EXPECT_TRUE(m_engine.stepUntil([&] { return boss() == nullptr; }, 60)) << "removed when its movement ends";
}

} // namespace
