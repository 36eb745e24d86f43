// The hero selection (UI 11) for the story, the two towers and the arena: its list, the selection
// rules, the saved line-up and the battle each confirm starts.
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LoadingBar.h"
#include "game/battle/coop/BluetoothHelper.h"
#include "game/common/HostHooks.h"
#include "game/data/CityHooks.h"
#include "game/heroes/selection/VZArenaSelectRolePresenter.h"
#include "game/heroes/selection/VZSeasonSelectRolePresenter.h"
#include "game/heroes/selection/VZTowerSelectRolePresenter.h"
#include "game/modes/arena/ArenaManager.h"
#include "tests/game/heroes/selection/HeroSelectionFixture.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using herotest::HeroSelectionTest;
using herotest::tr;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Plays the selection screen as a player would, by opening it for a mission type, tapping heroes
// and confirming or leaving, and then compares the selection, the saved line-up and the recorded
// game status. Most of it rests on one path: a line-up is saved, openSelection loads it into the
// hub, taps change that dictionary, and the buttons write it back. The story and the towers store
// a hero under his own id, while the arena stores him under a slot number. Table-driven tests
// remove the screen or let it close, then step a frame before the next row.
struct TypeCase {
    int type;
    const char* mission;
    const char* presenter;
    const char* confirm;
    bool close;
    bool cancel;
};

TEST_F(HeroSelectionTest, EachMissionTypeGetsItsPresenterAndButtons)
{
    const TypeCase cases[] = {
        {1, "101", typeid(VZMissionSelectRolePresenter).name(), "挑战", true, true},
        {5, "5001", typeid(VZTowerSelectRolePresenter).name(), "挑战", true, false},
        {6, "6001", typeid(VZSeasonSelectRolePresenter).name(), "挑战", true, false},
        {7, "7001", typeid(VZArenaSelectRolePresenter).name(), "确定", false, true},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.type);
        openSelection(c.type, c.mission);
        ASSERT_NE(view(), nullptr);
        EXPECT_STREQ(typeid(*view()->getPresenter()).name(), c.presenter);
        EXPECT_EQ(view()->getLabSure()->getString(), tr(c.confirm));
        EXPECT_EQ(view()->getBtnClose()->isVisible(), c.close);
        EXPECT_EQ(view()->getBtnCancle()->isVisible(), c.cancel);
        EXPECT_EQ(view()->getLabCancle()->isVisible(), c.cancel);
        // The towers 5 and 6 tell of three heroes at once; the story and the arena show the hint
        // about trying locked heroes.
        const std::string hint = c.type == 5 || c.type == 6 ? "可以同时上场三个英雄" : "点击未解锁的英雄可以试玩";
        EXPECT_EQ(view()->getLabPlayTitle()->getString(), tr(hint));
        // Nothing was confirmed or closed in this round, so the screen is removed by hand before
        // the next type opens it anew.
        ui()->removeUIByID(11);
        m_engine.step();
    }
}

TEST_F(HeroSelectionTest, StoryListsSelectedThenOwnedThenLockedHeroesAndShowsTheLimit)
{
    saveLineUp(1, "1003");
    openSelection(1, "101");
    // 1003 leads because he is selected, 1002 follows as owned, and the locked 1004 and 1005 come
    // last; sorting by id alone would put 1002 first.
    EXPECT_EQ(listed(), (std::vector<std::string>{"1003", "1002", "1004", "1005"}));
    EXPECT_FALSE(view()->getTableViewRoles()->getScrollView()->isTouchEnabled());
    EXPECT_EQ(view()->getLabRoleLimit()->getString(), tr("人数限制"));
    // The text gives the mission's minimum and maximum, not how many are chosen.
    EXPECT_EQ(view()->getLabRoleLimitNum()->getString(), ":1/2");
    // One selected hero shows slot 1; the story has no third slot.
    EXPECT_TRUE(view()->getSprSelectedIcon(1)->isVisible());
    EXPECT_TRUE(view()->getSprSeSelectRoleNum(1)->isVisible());
    // Slot 2 is open but empty, so its background shows without a hero's icon, while slot 3 lacks
    // even the background.
    EXPECT_FALSE(view()->getSprSelectedIcon(2)->isVisible());
    EXPECT_TRUE(view()->getSprRoleBg(2)->isVisible());
    EXPECT_FALSE(view()->getSprSelectedBackIcon(3)->isVisible());
    EXPECT_TRUE(cell("1003")->getSprSelected()->isVisible());
    EXPECT_FALSE(cell("1002")->getSprSelected()->isVisible());
    EXPECT_TRUE(cell("1004")->getLblBuyTip()->isVisible());
    EXPECT_EQ(cell("1004")->getLabDiamond()->getString(), "300");
    EXPECT_FALSE(cell("1002")->getSprUnLockBG()->isVisible());
    // The convert hero shows its lock without price or buy hint.
    EXPECT_TRUE(cell("1005")->getSprUnLockBG()->isVisible());
    EXPECT_FALSE(cell("1005")->getLblBuyTip()->isVisible());
    EXPECT_TRUE(view()->getLabPlayTitle()->isVisible());
}

TEST_F(HeroSelectionTest, EqualLimitsShowTheNumberAlone)
{
    openSelection(1, "101");
    // Raises the minimum from 1 to the maximum of 2, so ":1/2" must shrink to ":2".
    hub->getCurrentMissionData()->setMinHeros(2);
    // The limits were changed behind the open screen, so the presenter has to be told to write the
    // label again.
    view()->getPresenter()->updateData(nullptr);
    EXPECT_EQ(view()->getLabRoleLimitNum()->getString(), ":2");
}

TEST_F(HeroSelectionTest, TappingSelectsAndDropsAndAFullLineUpRefusesWithItsRemind)
{
    saveLineUp(1, "");
    openSelection(1, "101");
    watch("EVENT_SELECT_HERO");
    tapHero("1002");
    EXPECT_EQ(selection(), (Entries{{"1002", "1002"}}));
    EXPECT_EQ(view()->getLabRoleLimitNum()->getString(), ":1/2");
    tapHero("1003");
    EXPECT_EQ(selection(), (Entries{{"1002", "1002"}, {"1003", "1003"}}));
    EXPECT_TRUE(view()->getSprSelectedIcon(2)->isVisible());
    // A second tap on a chosen hero drops him; 1003 keeps his own entry and does not move to
    // another key.
    tapHero("1002");
    EXPECT_EQ(selection(), (Entries{{"1003", "1003"}}));
    EXPECT_FALSE(cell("1002")->getSprSelected()->isVisible());
    // One post for each change: 1002 chosen, 1003 chosen, 1002 dropped.
    EXPECT_EQ(m_posts.size(), 3u);

    // Full at the mission's maximum: the hero's sound still plays, nothing else changes.
    hub->getCurrentMissionData()->setMaxHeros(1);
    // Clears the three earlier posts, so that an empty list proves the refused tap posted nothing.
    m_posts.clear();
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    // Silences the sounds of the earlier taps; the one effect counted below is then the refused
    // hero's.
    audio->stopAllEffects();
    tapHero("1002");
    EXPECT_EQ(selection(), (Entries{{"1003", "1003"}}));
    EXPECT_TRUE(m_posts.empty());
    ASSERT_FALSE(toasts().empty());
    EXPECT_EQ(toasts().back(), tr("上阵英雄已满"));
    EXPECT_EQ(audio->getPlayingEffectCount(), 1u);
}

TEST_F(HeroSelectionTest, ACoopGameTakesOneHeroOnly)
{
    saveLineUp(1, "");
    openSelection(1, "101");
    // The mission itself would allow two heroes, so the refusal of the second tap comes from the
    // co-op state alone.
    m_coop = true;
    tapHero("1002");
    tapHero("1003");
    EXPECT_EQ(selection(), (Entries{{"1002", "1002"}}));
    EXPECT_EQ(toasts().back(), tr("蓝牙对战只能选择一个英雄"));
}

// The client's side of the host's mission choice: the host's ESG opens the selection with the
// two-hero line-up emptied, the player's one hero is confirmed and saved, and the client reports
// it when the host calls it into the co-op battle.
TEST_F(HeroSelectionTest, ACoopClientChoosesOneHeroForTheHostsMissionAndReportsIt)
{
    std::vector<std::string> sent;
    // Answering false makes this device the client, the side that waits for the host's mission.
    HostHooks::shared().isConnectHost = [] { return false; };
    HostHooks::shared().writeDataToConnect = [&sent](const std::string& text) { sent.push_back(text); };
    BluetoothHelper* link = BluetoothHelper::share();
    link->setConnectBluetooth(true);
    m_coop = true;
    // Two heroes are saved on purpose, so the empty selection after the host's message shows that
    // they were cleared and not merely missing.
    saveLineUp(1, "1002;1003");
    // The host's message alone opens the screen for mission 101; the test does not call
    // openSelection.
    link->receiveBluetoothData(R"({"ESG":"101"})");
    m_engine.step(10);
    ASSERT_NE(view(), nullptr);
    EXPECT_TRUE(selection().empty());
    tapHero("1003");
    // The second hero is refused in co-op, so 1003 alone is confirmed, saved and later reported.
    tapHero("1002");
    press(view()->getBtnSure());
    EXPECT_EQ(m_statuses, (std::vector<EnumGameSceneStatus>{kGameSceneStatusMission}));
    EXPECT_EQ(savedLineUp(1), "1003");

    link->clientstartedGame();
    link->setConnectBluetooth(false);
    // The recorder holds a reference to the local sent list, so it is replaced before the test
    // ends and no later write can reach a dead list.
    HostHooks::shared().writeDataToConnect = [](const std::string&) {};
    ASSERT_EQ(sent.size(), 1u);
    // rfind with position 0 matches only at the start, so this checks that the message begins with
    // the chosen hero and leaves the rest open.
    EXPECT_EQ(sent[0].rfind(R"({"STARTG":"1003",)", 0), 0u) << sent[0];
}

TEST_F(HeroSelectionTest, TheTutorialStartsFromAnEmptyLineUp)
{
    CityHooks::shared().isGuiding = [] { return true; };
    openSelection(1, "101");
    // Other tests confirm the sample's saved line-up without a tap, so it is not empty by itself;
    // the tutorial state is what empties it here.
    EXPECT_TRUE(selection().empty());
    EXPECT_EQ(listed(), (std::vector<std::string>{"1002", "1003", "1004", "1005"}));
}

TEST_F(HeroSelectionTest, ConfirmNeedsTheMinimumThenStartsTheStoryWithThePlayersOrder)
{
    saveLineUp(1, "");
    openSelection(1, "101");
    // No hero is chosen and the minimum is 1, so the screen stays open, names the missing number
    // and starts no battle.
    press(view()->getBtnSure());
    EXPECT_TRUE(m_statuses.empty());
    EXPECT_EQ(toasts().back(), tr("至少上阵") + "1" + tr("个英雄"));
    EXPECT_TRUE(ui()->hasUIObject(11));

    // Tapped 1003 first; the steered hero is the first in the player's hero list.
    tapHero("1003");
    tapHero("1002");
    // Set as if a trial had come before, to show that a normal confirm clears the flag.
    hub->setISTestHero(true);
    ASSERT_EQ(static_cast<PlayerData*>(save->getPlayers()->objectAtIndex(0))->getRoleData()->getRoleID(), "1002");
    press(view()->getBtnSure());
    ASSERT_EQ(m_statuses, (std::vector<EnumGameSceneStatus>{kGameSceneStatusMission}));
    // The taps were 1003, then 1002, but the battle list and the save follow the player's hero
    // list and hold 1002, then 1003.
    EXPECT_EQ(hub->getSelectRoles(), (std::vector<std::string>{"1002", "1003"}));
    EXPECT_EQ(savedLineUp(1), "1002;1003");
    EXPECT_FALSE(hub->getISTestHero());
}

TEST_F(HeroSelectionTest, AStoryConfirmWithAFullSeasonBagWarnsAndStartsAnyway)
{
    m_seasonRoom = false;
    // No hero is tapped: the line-up saved in the sample already meets the minimum.
    openSelection(1, "101");
    press(view()->getBtnSure());
    EXPECT_EQ(toasts().back(), tr("赛季宝箱已达到上限"));
    EXPECT_EQ(m_statuses, (std::vector<EnumGameSceneStatus>{kGameSceneStatusMission}));
}

TEST_F(HeroSelectionTest, CloseAndCancelKeepTheSelectionForTheNextTime)
{
    for (const bool viaClose : {true, false}) {
        SCOPED_TRACE(viaClose);
        // Saved again in each round, because the first round leaves both heroes in the save and a
        // tap on 1003 would then drop him.
        saveLineUp(1, "1002");
        openSelection(1, "101");
        tapHero("1003");
        press(viaClose ? view()->getBtnClose() : view()->getBtnCancle());
        EXPECT_FALSE(ui()->hasUIObject(11));
        EXPECT_TRUE(m_statuses.empty());
        // Leaving without a battle still writes the selection, so the tapped 1003 is saved behind
        // 1002.
        EXPECT_EQ(savedLineUp(1), "1002;1003");
        m_engine.step();
    }
}

// The endless and the season tower: the run's living line-up first, the fallen hero refused with
// his remind, marked and dropped from the saved line-up; each confirm its own status.
struct TowerCase {
    // Serves both as the mission type that opens the screen and as the type under which the
    // line-up is saved.
    int mode;
    const char* mission;
    EnumGameSceneStatus status;
};

TEST_F(HeroSelectionTest, TowersListTheRunsLivingLineUpFirstAndRefuseTheFallen)
{
    for (const TowerCase& c : {TowerCase{5, "5001", kGameSceneStatusTowerMission},
                               TowerCase{6, "6001", kGameSceneStatusSeasonMission}}) {
        SCOPED_TRACE(c.mode);
        m_statuses.clear();
        ModesHooks& modes = ModesHooks::shared();
        // The stubs describe a run in which 1003 lives with 40 health and 1002 has fallen with
        // none.
        modes.towerBattleHeroes = [](int, bool) { return std::vector<std::string>{"1003"}; };
        modes.towerHeroAlive = [](int, const std::string& id) { return id != "1002"; };
        modes.towerHeroHp = [](int, const std::string& id) { return id == "1003" ? 40 : 0; };
        // The fallen hero is saved as well, so that opening the screen has something to drop.
        saveLineUp(c.mode, "1002;1003");
        openSelection(c.mode, c.mission);
        EXPECT_EQ(listed(), (std::vector<std::string>{"1003", "1002", "1004", "1005"}));
        EXPECT_EQ(selection(), (Entries{{"1003", "1003"}}));
        VZMissionSelectRoleItemView* fallen = cell("1002");
        // The fallen hero carries the mark although he is not in the selection, so the mark alone
        // does not mean chosen in a tower.
        EXPECT_TRUE(fallen->getSprSelected()->isVisible());
        EXPECT_TRUE(fallen->getProgressTimer()->isVisible());
        EXPECT_EQ(cell("1003")->getProgressTimer()->getPercent(), 40);
        // The health bar belongs to heroes of the run; a locked hero has none.
        EXPECT_FALSE(cell("1004")->getProgressTimer()->isVisible());

        watch("EVENT_SELECT_HERO");
        m_posts.clear();
        tapHero("1002");
        EXPECT_EQ(selection(), (Entries{{"1003", "1003"}}));
        EXPECT_TRUE(m_posts.empty());
        EXPECT_EQ(toasts().back(), VZLanguage::share()->getStringFrom("396", "英雄已经阵亡,无法选择"));

        press(view()->getBtnSure());
        EXPECT_EQ(m_statuses, (std::vector<EnumGameSceneStatus>{c.status}));
        // The confirm writes the living hero only, which removes 1002 from a line-up that was
        // saved as "1002;1003".
        EXPECT_EQ(savedLineUp(c.mode), "1003");
        EXPECT_EQ(hub->getSelectRoles(), (std::vector<std::string>{"1003"}));
        ui()->removeUIByID(11);
        m_engine.step();
    }
}

// The season tower has its own confirm, so the warning is checked apart from the story's; the full
// bag only warns, and the season's status is still set.
TEST_F(HeroSelectionTest, TheSeasonConfirmWarnsOfAFullChestBagAndStartsAnyway)
{
    m_seasonRoom = false;
    saveLineUp(6, "1002");
    openSelection(6, "6001");
    press(view()->getBtnSure());
    EXPECT_EQ(toasts().back(), tr("赛季宝箱已达到上限"));
    EXPECT_EQ(m_statuses, (std::vector<EnumGameSceneStatus>{kGameSceneStatusSeasonMission}));
}

// The arena opener's set-up: one entry slot -> hero, the slot recorded, and limits of one hero (the
// sample's arena mission asks for three, its battle team).
class ArenaSelection : public HeroSelectionTest {
protected:
    // Narrows the saved table to the one slot being filled. With "1;1002;2;1003;3;" and slot 2,
    // the hero 1003 is taken out, the dictionary is emptied, and the single entry "2" -> "1003"
    // goes back in.
    void openSlot(const std::string& savedText, int slot)
    {
        HookConnections::connectModes();
        saveLineUp(7, savedText);
        hub->setCurrentMissionType(7);
        VZMissionData* mission = VZMissionData::create();
        // As the matching screen opens it: the package's arena record asks for three heroes, the
        // slot allows one.
        mission->initWith("7001");
        mission->setMaxHeros(1);
        hub->setCurrentMissionData(mission);
        MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
        lineUp->initWithMissionType(7);
        const std::string key = std::to_string(slot);
        // A slot missing from the table, as with an empty saved text, gives null here and is
        // treated as a slot without a hero.
        engine::String* hero = dynamic_cast<engine::String*>(lineUp->getDicHeros()->objectForKey(key));
        // The text is copied before the dictionary is emptied, since removing the entries may
        // release the String that holds it.
        const std::string current = hero ? hero->getString() : "";
        lineUp->getDicHeros()->removeAllObjects();
        // An empty slot still gets its entry, with an empty text, so its key shows which slot is
        // meant.
        lineUp->getDicHeros()->setObject(engine::String::create(current), key);
        hub->setMissionSelectHeroData(lineUp);
        // The slot number is recorded with the arena manager as well, and before the screen opens,
        // as the opener does.
        ArenaManager::getInstance()->setMeChooseBattleHeroIdx(slot);
        // openSelection would load the mission and the line-up again and undo the limit of one
        // hero and the single entry.
        showSelection();
    }
};

// One arena choice: the saved table as slot;hero pairs, the slot opened, the heroes tapped in
// order and the table expected after the confirm. In "1;1002;2;;3;" slot 1 holds 1002, while slots
// 2 and 3 are empty.
struct SlotCase {
    const char* saved;
    int slot;
    std::vector<const char*> taps;
    const char* expected;
};

TEST_F(ArenaSelection, ConfirmWritesTheSlotTableAndAHeroStandsInOneSlotOnly)
{
    const SlotCase cases[] = {
        {"1;1002;2;;3;1004", 2, {"1003"}, "1;1002;2;1003;3;1004"},
        // The slot-1 hero chosen for slot 2 moves.
        {"1;1002;2;;3;", 2, {"1002"}, "1;;2;1002;3;"},
        // A filled slot: drop its hero, then choose.
        {"1;1002;2;1003;3;", 2, {"1003", "1002"}, "1;;2;1002;3;"},
        {"", 3, {"1003"}, "1;;2;;3;1003"},
        // Dropping the slot's hero empties the slot.
        {"1;1002;2;;3;", 1, {"1002"}, "1;;2;;3;"},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.saved);
        openSlot(c.saved, c.slot);
        for (const char* hero : c.taps) {
            tapHero(hero);
        }
        press(view()->getBtnSure());
        EXPECT_FALSE(ui()->hasUIObject(11));
        // An arena confirm only stores the team; unlike the other types, it sets no game status.
        EXPECT_TRUE(m_statuses.empty());
        EXPECT_EQ(savedLineUp(7), c.expected);
        m_engine.step();
    }
}

TEST_F(ArenaSelection, ListsTheSlotsHeroFirstOnlyOwnedHeroesAndShowsOneSlot)
{
    openSlot("1;;2;1003;3;", 2);
    // The locked 1004 and 1005 are left out, and the slot's own hero 1003 comes before 1002.
    EXPECT_EQ(listed(), (std::vector<std::string>{"1003", "1002"}));
    // The limits are both one here, so the label shows the number alone.
    EXPECT_EQ(view()->getLabRoleLimitNum()->getString(), ":1");
    EXPECT_TRUE(view()->getSprSelectedIcon(1)->isVisible());
    EXPECT_FALSE(view()->getSprSelectedBackIcon(2)->isVisible());
    EXPECT_FALSE(view()->getSprSelectedBackIcon(3)->isVisible());
    // A filled slot refuses another hero until its hero is dropped.
    tapHero("1002");
    // The key is the slot number and not the hero's id, and the refused tap leaves the entry as it
    // was.
    EXPECT_EQ(selection(), (Entries{{"2", "1003"}}));
    EXPECT_EQ(toasts().back(), tr("上阵英雄已满"));
}

TEST_F(ArenaSelection, CancelLeavesTheSavedLineUpAsItWas)
{
    openSlot("1;1002;2;;3;", 2);
    // The slot was empty, so this tap is accepted and there is a real change for cancel to throw
    // away.
    tapHero("1003");
    press(view()->getBtnCancle());
    EXPECT_FALSE(ui()->hasUIObject(11));
    // Unlike the story, where cancel saves the changed selection, the arena leaves the table
    // untouched.
    EXPECT_EQ(savedLineUp(7), "1;1002;2;;3;");
}

} // namespace
