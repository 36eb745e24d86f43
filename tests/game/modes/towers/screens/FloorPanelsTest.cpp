/*
 * Drives the tower floor panels, the grid of remaining heroes and the chest list on a headless
 * scene and checks what they show and which requests they raise. Most floor cases save a floor
 * with chosen mission statuses, create a panel, feed it through updateData or updateAllStatus, and
 * then read visibility and textures from its slots by child name. Touches go straight to the
 * panel's handler, and their effect is read from the data hub, the open screens and a counter of
 * next-floor notifications. The records and the hub are shared state, so a case has to write them
 * before the widget that reads them is filled.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ImageView.h"
#include "game/app/HookConnections.h"
#include "game/common/RandomUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/VZMissionData.h"
#include "game/modes/towers/screens/EndlessBigBossFloorUI.h"
#include "game/modes/towers/screens/EndlessChestUI.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/common/EndlessChestLocalData.h"
#include "engine/widgets/Label.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorLocalData.h"
#include "game/modes/towers/screens/EndlessFloorUI.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessHeroLocalData.h"
#include "game/modes/towers/screens/EndlessHeroRemainsUI.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/hub/UserData.h"
#include "engine/base/Array.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/modes/towers/records/NewEndlessFloorData.h"
#include "game/ui/screens/UIManager.h"
#include "tests/game/modes/towers/screens/TowerRun.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::Widget;

// The package's floors and a fresh save on a headless scene with the screen registry; the
// next-floor requests are counted.
class FloorPanels : public towertest::TowerScreenFixture {
protected:
    FloorPanels()
        : TowerScreenFixture(7)
    {
    }
    // The observer is added after the base set-up and before a test body runs, so the counter
    // covers the posts made during that test, and a plain 0 or 1 can be expected.
    void SetUp() override
    {
        TowerScreenFixture::SetUp();
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener, [this](engine::Ref*) { ++m_nextFloorPosts; }, "EVENT_GOTO_NEXT_FLOOR", nullptr);
    }

    // Opens the endless floor with its first missions, then gives them the statuses in slot order.
    static EndlessFloorLocalData openFloor(int floorId, const std::vector<int>& statuses)
    {
        // The returned record lists the missions in the same order as the statuses, so statuses[i]
        // belongs to floor.missions[i]; the tests rely on this to find a mission's id by its
        // index.
        return towertest::openFloor(kEndlessMode, floorId, statuses);
    }

    // The first mission of a type on the endless floor, its position in the floor's list.
    static int indexOfType(int floorId, int type)
    {
        // The search stops at the first match, so with two missions of a type the lower index
        // wins. Without a match the result is -1, which a caller must rule out before using it as
        // an index into its status list.
        const std::vector<NewEndlessMissionData> all = getEndlessFloorData(kEndlessMode)->getFloor(floorId)->getAllMission();
        for (size_t i = 0; i < all.size(); ++i) {
            if (getEndlessFloorData(kEndlessMode)->getMissionType(floorId, all[i].missionId) == type) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // With a null name the slot widget itself is returned; otherwise the lookup goes one level
    // down, among the slot's direct children.
    static Widget* part(EndlessFloorUI* panel, int slot, const char* name)
    {
        return name ? panel->getSlot(slot)->getChildByName(name) : panel->getSlot(slot);
    }
    // The description hangs below the picture and not below the slot, so the lookup takes two
    // steps and needs the name of the picture it belongs to.
    static Widget* text(EndlessFloorUI* panel, int slot, const char* image)
    {
        return part(panel, slot, image)->getChildByName("txt_des");
    }
    // The visible ones of the slot's four pictures.
    static std::string shown(EndlessFloorUI* panel, int slot)
    {
        // Names are joined by one space in the fixed order of the list below. Comparing the result
        // with a single name therefore also proves that the other three pictures are hidden.
        std::string list;
        for (const char* name : {"img_no_exp", "img_exp_failed", "img_exp_succ", "img_boss_succ"}) {
            if (part(panel, slot, name)->isVisible()) {
                list += std::string(list.empty() ? "" : " ") + name;
            }
        }
        return list;
    }
    // The cast is unchecked: the widget passed in has to be an ImageView.
    static std::string texture(Widget* image)
    {
        return static_cast<engine::ui::ImageView*>(image)->getTextureFile();
    }
    // Calls the handler directly with the ended phase, past any hit test. A hidden slot or button
    // can thus be touched too, which the top-of-tower test uses to show that the handler itself
    // refuses.
    static void touch(EndlessFloorUI* panel, int slot)
    {
        panel->onClickExp(part(panel, slot, "btn_exp"), engine::ui::TOUCH_EVENT_ENDED);
    }

    // Grows by one for each EVENT_GOTO_NEXT_FLOOR notification; the fixture is built anew for each
    // test, so it starts at 0.
    int m_nextFloorPosts = 0;
};

// The mode picks the layout file at creation. Mode 7 has no layout, so create answers null and a
// caller has to check the result before using the panel.
TEST_F(FloorPanels, EachModeHasItsLayoutAndAnUnknownModeHasNoPanel)
{
    EndlessFloorUI* endless = EndlessFloorUI::create(kEndlessMode);
    ASSERT_NE(endless, nullptr);
    EXPECT_EQ(endless->getUIName(), "endless_main_floor.json");
    EndlessFloorUI* season = EndlessFloorUI::create(kSeasonMode);
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->getUIName(), "season_main_floor.json");
    EXPECT_EQ(EndlessFloorUI::create(7), nullptr);

    EndlessBigBossFloorUI* boss = EndlessBigBossFloorUI::create(kSeasonMode);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getUIName(), "season_boss_floor.json");
    // The boss panel has a single slot. Even when it is told of 4 missions it shows slot 0, and
    // asking for slot 1 gives null instead of a widget.
    EXPECT_EQ(boss->getFloorCount(), 1);
    boss->updateAllStatus(4, kEndlessMissionNotPlayed, kEndlessFloorMiddle);
    EXPECT_TRUE(boss->getSlot(0)->isVisible());
    EXPECT_EQ(boss->getSlot(1), nullptr);
}

TEST_F(FloorPanels, TheMissionCountChoosesTheSlots)
{
    // Slots are not filled from the left: two missions take slots 1 and 3, three take 1 to 3, and
    // only one or four use slot 0. Counts outside 1 to 4 hide all the slots, as the rows for 0 and
    // 5 show.
    const struct {
        int count;
        std::vector<bool> visible;
    } cases[] = {
        {0, {false, false, false, false}}, {1, {true, false, false, false}}, {2, {false, true, false, true}},
        {3, {false, true, true, true}},    {4, {true, true, true, true}},     {5, {false, false, false, false}},
    };
    EndlessFloorUI* panel = EndlessFloorUI::create(kEndlessMode);
    ASSERT_NE(panel, nullptr);
    // One panel goes through all the counts, so a slot shown for an earlier count must be hidden
    // again by a later one, such as slot 0 when the count goes from 1 to 2.
    for (const auto& c : cases) {
        panel->updateAllStatus(c.count, kEndlessMissionWon, kEndlessFloorBottom);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(panel->getSlot(slot)->isVisible(), c.visible[slot]) << c.count << " missions, slot " << slot;
        }
    }
    // The last pass of the loop was count 5, which left all slots hidden, so the panel is filled
    // again with one mission before the pictures of slot 0 are read.
    panel->updateAllStatus(1, kEndlessMissionWon, kEndlessFloorBottom);
    EXPECT_EQ(shown(panel, 0), "img_exp_succ");
    EXPECT_FALSE(part(panel, 0, "btn_exp")->isVisible());
    EXPECT_FALSE(text(panel, 0, "img_exp_succ")->isVisible()) << "a won mission of the floor left shows no text";
}

TEST_F(FloorPanels, TheTopFloorShowsThePreRolledCountOnlyWhenThereIsANextFloor)
{
    // Opening a floor also leaves a mission count for the floor above in the store. It is read
    // from there because the test fixes no number for it, only that it is above 0.
    openFloor(0, {0, 0});
    EndlessFloorUserData* store = getEndlessFloorUserData(kEndlessMode);
    ASSERT_GT(store->getNextMissions(), 0);
    EndlessFloorUI* panel = EndlessFloorUI::create(kEndlessMode);
    ASSERT_NE(panel, nullptr);
    panel->updateAllStatus(store->getNextMissions(), kEndlessMissionNotPlayed, kEndlessFloorTop);
    const int next = store->getNextMissions();
    // Counts 2 and 3 leave slot 0 hidden, so slot 1 is the first visible one; counts 1 and 4 use
    // slot 0. A stored count of 3, for example, makes the check look at slot 1.
    const int slot = next == 2 || next == 3 ? 1 : 0;
    EXPECT_EQ(shown(panel, slot), "img_no_exp");
    EXPECT_FALSE(part(panel, slot, "img_no_exp")->getChildByName("txt_des_tip")->isVisible());

    openFloor(3, {0, 0});
    ASSERT_EQ(store->getNextMissions(), 0) << "the last floor of the package";
    // The argument 4 would fill all the slots in the count table above, so the hidden slots here
    // cannot come from the argument; they go with the 0 in the store.
    panel->updateAllStatus(4, kEndlessMissionNotPlayed, kEndlessFloorTop);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(panel->getSlot(i)->isVisible());
    }
}

// With four missions the slot index equals the mission index, which lets this test use positions
// in the status list directly as slot numbers.
TEST_F(FloorPanels, TheOpenFloorShowsEachMissionByStatusAndType)
{
    const int elite = indexOfType(1, kEndlessMissionElite);
    ASSERT_GE(elite, 0);
    std::vector<int> statuses(4, kEndlessMissionNotPlayed);
    statuses[elite] = kEndlessMissionLost;
    // The won mission must not overwrite the lost elite one: an elite at index 0 moves the win to
    // index 1, and any other elite leaves it at index 0.
    statuses[elite == 0 ? 1 : 0] = kEndlessMissionWon;
    const EndlessFloorLocalData floor = openFloor(1, statuses);
    EndlessFloorUI* panel = EndlessFloorUI::create(kEndlessMode);
    ASSERT_NE(panel, nullptr);
    panel->updateData(floor, kEndlessFloorMiddle);

    for (int slot = 0; slot < 4; ++slot) {
        // The panel attaches the mission id to the slot as its user object. The touch handling can
        // only hand over the right mission if these ids follow the floor record, so they are
        // checked before the pictures.
        auto* id = dynamic_cast<engine::String*>(panel->getSlot(slot)->getUserObject());
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(id->getString(), floor.missions[slot].missionId);
    }
    EXPECT_EQ(shown(panel, elite), "img_exp_failed");
    // The expected pictures are read from the tables the game indexes by mission type, so a change
    // of the artwork needs no change here.
    EXPECT_EQ(texture(part(panel, elite, "img_exp_failed")->getChildByName("img_status")),
              g_listMissionTypeImage[kEndlessMissionElite]);
    EXPECT_EQ(texture(part(panel, elite, "img_exp_failed")->getChildByName("img_chest")),
              g_listMissionchestImage[kEndlessMissionElite]);
    const int won = elite == 0 ? 1 : 0;
    EXPECT_EQ(shown(panel, won), "img_exp_succ");
    EXPECT_FALSE(part(panel, won, "btn_exp")->isVisible());
    // On the open floor a won mission keeps its text, whereas on the floor below the same picture
    // is shown without it.
    EXPECT_TRUE(text(panel, won, "img_exp_succ")->isVisible());
    // Slot 3 stands for the untouched mission. If the elite mission were the fourth one, its
    // status would be lost, and the test would stop here instead of checking the wrong pictures.
    ASSERT_EQ(statuses[3], kEndlessMissionNotPlayed);
    EXPECT_EQ(shown(panel, 3), "img_no_exp");
    EXPECT_TRUE(part(panel, 3, "btn_exp")->isVisible());
    // The tip belongs to the open floor; the same picture on the top floor is shown with its tip
    // hidden.
    EXPECT_TRUE(part(panel, 3, "img_no_exp")->getChildByName("txt_des_tip")->isVisible());
}

TEST_F(FloorPanels, TouchingAMissionHandsItToTheHeroSelection)
{
    const EndlessFloorLocalData floor = openFloor(0, {0, 0, 0, 0});
    EndlessFloorUI* panel = EndlessFloorUI::create(kEndlessMode);
    ASSERT_NE(panel, nullptr);
    panel->updateData(floor, kEndlessFloorMiddle);
    DataManager* hub = DataManager::shareDataManager();
    // Puts a known type in the hub before the touch, so that the value read after it can be
    // compared with the panel's mode.
    hub->setCurrentMissionType(1);

    // Both touches hit the same slot and differ only in the moving flag, so the flag alone
    // accounts for the first one opening nothing.
    panel->setMoving(true);
    touch(panel, 2);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(11)) << "ignored during a scroll";
    panel->setMoving(false);
    touch(panel, 2);
    m_engine.step(5);
    EXPECT_EQ(hub->getCurrentMissionType(), kEndlessMode);
    // Slot 2 must hand over the third mission of the floor, both as the bare id and as the mission
    // data built for it; the pointer is checked first because the next line reads through it.
    EXPECT_EQ(hub->getCurrentMission(-1), floor.missions[2].missionId);
    ASSERT_NE(hub->getCurrentMissionData(), nullptr);
    EXPECT_EQ(hub->getCurrentMissionData()->getMissionID(), floor.missions[2].missionId);
    EXPECT_NE(hub->getMissionSelectHeroData(), nullptr);
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(11));
    EXPECT_EQ(m_nextFloorPosts, 0);
}

TEST_F(FloorPanels, AWonBossClosesTheFloorAndItsTouchAsksForTheNextFloor)
{
    const int boss = indexOfType(0, kEndlessMissionBoss);
    ASSERT_GE(boss, 0) << "the first floor has a boss";
    // The list ends one place after the boss, capped at four slots. A boss at index 1 gives three
    // entries: not played, won, lost. A boss at index 3 gives five entries cut to four, and then
    // no lost mission follows it.
    std::vector<int> statuses(boss + 2, kEndlessMissionNotPlayed);
    statuses.resize(std::min<size_t>(statuses.size(), 4));
    statuses[boss] = kEndlessMissionWon;
    if (boss + 1 < static_cast<int>(statuses.size())) {
        statuses[boss + 1] = kEndlessMissionLost;
    }
    const EndlessFloorLocalData floor = openFloor(0, statuses);
    EndlessFloorUI* panel = EndlessFloorUI::create(kEndlessMode);
    ASSERT_NE(panel, nullptr);
    panel->updateData(floor, kEndlessFloorMiddle);
    // The rest of the test depends on this flag: the panel has to find the won boss in the data
    // before it can close the other missions.
    ASSERT_TRUE(panel->getBossPassed());

    // The slot of the boss is found by mission id and not by index, since fewer than four missions
    // are shifted: with three missions, the one at index 1 is not in slot 1.
    int slot = -1;
    for (int i = 0; i < 4; ++i) {
        auto* id = dynamic_cast<engine::String*>(panel->getSlot(i)->getUserObject());
        if (id && id->getString() == floor.missions[boss].missionId) {
            slot = i;
        } else if (id && panel->getSlot(i)->isVisible()) {
            // Closing applies to the lost mission after the boss as well as to those not played:
            // the button goes and the picture's background is replaced.
            EXPECT_FALSE(part(panel, i, "btn_exp")->isVisible()) << "slot " << i << " is closed";
            EXPECT_EQ(texture(part(panel, i, "img_no_exp")), "endless/UI_endless_BG08.png");
        }
    }
    ASSERT_GE(slot, 0);
    EXPECT_EQ(shown(panel, slot), "img_boss_succ");
    // The button stays on the boss because it now carries the request for the next floor, while
    // its text is hidden.
    EXPECT_TRUE(part(panel, slot, "btn_exp")->isVisible());
    EXPECT_FALSE(text(panel, slot, "img_boss_succ")->isVisible());

    touch(panel, slot);
    EXPECT_EQ(m_nextFloorPosts, 1);
    // The panel sets the moving flag itself when it posts the request. Nothing in this test clears
    // it, so the second touch below is dropped and the counter stays at 1.
    EXPECT_TRUE(panel->getMoving());
    touch(panel, slot);
    EXPECT_EQ(m_nextFloorPosts, 1) << "no second request while moving";
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(11));
}

TEST_F(FloorPanels, AtTheTopOfTheTowerAWonBossOffersNoNextFloor)
{
    const int last = 3;
    // The last floor may end with either kind of boss, so the big boss is looked up when the
    // ordinary one is missing.
    int boss = indexOfType(last, kEndlessMissionBoss);
    if (boss < 0) {
        boss = indexOfType(last, kEndlessMissionBigBoss);
    }
    ASSERT_GE(boss, 0);
    ASSERT_LT(boss, 4);
    std::vector<int> statuses(boss + 1, kEndlessMissionNotPlayed);
    statuses[boss] = kEndlessMissionWon;
    const EndlessFloorLocalData floor = openFloor(last, statuses);
    // This zero is what separates the case from the previous test: the boss is won in both, but
    // here no floor follows.
    ASSERT_EQ(getEndlessFloorUserData(kEndlessMode)->getNextMissions(), 0);
    EndlessFloorUI* panel = EndlessFloorUI::create(kEndlessMode);
    ASSERT_NE(panel, nullptr);
    panel->updateData(floor, kEndlessFloorMiddle);
    for (int i = 0; i < 4; ++i) {
        // A slot may be hidden or merely lack its button; both count as offering nothing. The
        // touch is sent to all four slots in either case, so the handler has to refuse without
        // help from the visibility.
        EXPECT_FALSE(panel->getSlot(i)->isVisible() && part(panel, i, "btn_exp")->isVisible()) << "slot " << i;
        touch(panel, i);
    }
    EXPECT_EQ(m_nextFloorPosts, 0);
    EXPECT_FALSE(panel->getMoving());
}

TEST(HeroGrid, CellsRunFourToARowDownwards)
{
    // Offsets are cell centres measured right and down from the origin. For cells of 20 by 22,
    // index 9 is row 2, column 1: x = 1 * 20 + 10 = 30 and y = -(2 * 22 + 11) = -55.
    const struct {
        int index;
        float x, y;
    } cases[] = {{0, 10, -11}, {3, 70, -11}, {4, 10, -33}, {9, 30, -55}};
    for (const auto& c : cases) {
        const engine::Point offset = getHeroOffSet(c.index, engine::Size(20, 22));
        EXPECT_FLOAT_EQ(offset.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(offset.y, c.y) << c.index;
    }
}

TEST_F(FloorPanels, TheRemainingHeroesShowTheAliveOnesFirst)
{
    engine::Array* players = DataManager::shareDataManager()->getUserData()->getPlayers();
    ASSERT_NE(players, nullptr);
    const int owned = static_cast<int>(players->count());
    ASSERT_GE(owned, 2) << "the fresh save owns heroes";
    EndlessHeroLocalData dead;
    // The first hero of the player list is the dead one. Kept in list order it would fill the
    // first icon, so finding its picture last proves that the grid sorts by life status.
    dead.heroId = static_cast<PlayerData*>(players->objectAtIndex(0))->getRoleInfoData()->getID();
    dead.lifeStatus = kEndlessHeroDead;
    ASSERT_TRUE(getEndlessRoleUserData(kEndlessMode)->saveHero(dead));

    EndlessHeroRemainsUI* grid = EndlessHeroRemainsUI::create();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->getChildByName("bg_image"), nullptr);
    EXPECT_EQ(grid->getContentSize().width, grid->getChildByName("bg_image")->getContentSize().width);
    grid->updateHero(kEndlessMode);
    EXPECT_EQ(grid->getShownCount(), owned);
    // Heroes without a saved record count as alive: only one record was written, yet owned - 1 are
    // reported.
    EXPECT_EQ(grid->getShownAlive(), owned - 1);
    for (int k = 0; k < owned; ++k) {
        Widget* icon = grid->getChildByName("remain_" + std::to_string(k));
        ASSERT_NE(icon, nullptr);
        // The first owned - 1 icons carry the picture of the living and the last one that of the
        // dead. With 3 heroes, icons 0 and 1 are alive and icon 2 is dead.
        EXPECT_EQ(texture(icon), k < owned - 1 ? "endless/UI_endless_PIC01.png" : "endless/UI_endless_PIC02.png");
        // The icon sits 11 to the right of its cell's offset, so icon 0 is at 10 + 11 = 21 and
        // icon 1 at 30 + 11 = 41.
        EXPECT_FLOAT_EQ(icon->getPosition().x, getHeroOffSet(k, engine::Size(20, 22)).x + 11);
    }
    EXPECT_EQ(grid->getChildByName("remain_" + std::to_string(owned)), nullptr);

    // A foreign texture is planted on the first icon. A redraw would replace it, so its survival
    // shows that updateHero returned early.
    static_cast<engine::ui::ImageView*>(grid->getChildByName("remain_0"))->loadTexture("marker.png");
    grid->updateHero(kEndlessMode);
    EXPECT_EQ(texture(grid->getChildByName("remain_0")), "marker.png") << "unchanged counts leave the grid";

    // The reset raises the alive count from owned - 1 to owned. That change is what makes the next
    // update redraw, and the last icon turns to the picture of the living.
    ASSERT_TRUE(getEndlessRoleUserData(kEndlessMode)->resetAll());
    grid->updateHero(kEndlessMode);
    EXPECT_EQ(texture(grid->getChildByName("remain_" + std::to_string(owned - 1))), "endless/UI_endless_PIC01.png");
}

TEST_F(FloorPanels, TheChestListShowsOnlyHeldChestsAndOpensTheChosenOne)
{
    // The first list is built on an empty bag and taken off again, so the marker point is seen in
    // both states, each on a list of its own.
    EndlessChestUI* chests = EndlessChestUI::create();
    ASSERT_NE(chests, nullptr);
    m_engine.scene()->addChild(chests);
    Widget* point = chests->getShowPart()->getChildByName("img_point");
    EXPECT_FALSE(point->isVisible()) << "no chest held";
    EXPECT_FALSE(chests->getListPart()->isVisible());
    chests->removeFromParent();

    EndlessChestLocalData chest;
    chest.type = 2;
    chest.count = 4;
    ASSERT_TRUE(getEndlessChestUserData(kEndlessMode)->addChest(chest, false));
    chests = EndlessChestUI::create();
    ASSERT_NE(chests, nullptr);
    m_engine.scene()->addChild(chests);
    point = chests->getShowPart()->getChildByName("img_point");
    EXPECT_TRUE(point->isVisible());
    // The bag changes while the list is already on the scene, and the event is posted by hand to
    // tell it. Four chests less one leave the 3 expected in the row's label below.
    chest.count = 1;
    ASSERT_TRUE(getEndlessChestUserData(kEndlessMode)->subChest(chest, false));
    engine::NotificationCenter::getInstance()->postNotification("EVENT_CLICK_CHEST_BTN", nullptr);

    Widget* show = chests->getShowPart()->getChildByName("btn_show");
    chests->onShow(show, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(chests->getListPart()->isVisible());
    EXPECT_FALSE(chests->getShowPart()->isVisible());
    // The two parts swap: opening the list hides the show part and turns its button off, so a
    // hidden button cannot take a touch. Closing the list has to undo this.
    EXPECT_FALSE(show->isTouchEnabled());
    // Rows of types not held must lose both their visibility and their button's touch, since a
    // test of the look alone would miss a button that still reacts.
    for (int type : {1, 3}) {
        EXPECT_FALSE(chests->getRow(type)->isVisible()) << type;
        EXPECT_FALSE(chests->getRow(type)->getChildByName("btn_open")->isTouchEnabled()) << type;
    }
    Widget* open = chests->getRow(2)->getChildByName("btn_open");
    EXPECT_TRUE(chests->getRow(2)->isVisible());
    EXPECT_TRUE(open->isTouchEnabled());
    EXPECT_EQ(static_cast<engine::ui::Label*>(chests->getRow(2)->getChildByName("txt_count"))->getStringValue(), "3");

    // The pressed button is the only hint the handler gets about the chosen type, so it has to be
    // the one from the row of type 2.
    chests->onOpenChest(open, engine::ui::TOUCH_EVENT_ENDED);
    m_engine.step(5);
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(408));

    chests->onHide(chests->getListPart()->getChildByName("btn_close"), engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(chests->getListPart()->isVisible());
    // Closing also disables the buttons in the rows, even for the type still held, and gives the
    // show button its touch back.
    EXPECT_FALSE(open->isTouchEnabled());
    EXPECT_TRUE(show->isTouchEnabled());
    chests->removeFromParent();
}

} // namespace
