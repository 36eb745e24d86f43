/*
 * Tests the smaller screens around a tower run: choosing the next mission after a battle, opening
 * chests, buying inspire levels, the weekly reward and the end of a run. Most tests write the
 * record or chest count, open a screen and tap its buttons, then check the save together with what
 * the screen shows. `statuses` collects the requested scene changes and `posts` the notifications
 * named in `listen`, so their sizes prove that something happened exactly once or not at all.
 * `tap` demands a button the player can see and reach, while `blindTap` is for presses that must
 * have no effect.
 */
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "game/common/EndlessChestLocalData.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/ModesHooks.h"
#include "game/modes/towers/screens/EndlessChestUI.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/screens/EndlessInspireView.h"
#include "game/modes/towers/screens/EndlessNextMission.h"
#include "game/modes/towers/screens/EndlessOpenChest.h"
#include "game/modes/towers/screens/EndlessTowerWeekReward.h"
#include "game/modes/towers/screens/TowerEndShowChestView.h"
#include "game/ui/screens/NetworkConnectLayer.h"
#include "tests/game/modes/towers/screens/TowerRun.h"
#include "tests/game/modes/towers/screens/TowerScreensFixture.h"

#include <cstdlib>
#include <map>

using towertest::TowerScreens;
using towertest::openFloor;
using towertest::tr;
using engine::ui::Widget;

namespace {

class TowerRunScreens : public TowerScreens {
protected:
    // UI 406 as the battle's settlement opens it.
    static EndlessNextMission* openNextMission(int mode)
    {
        // The screen opens without data and gets its mode through the hook afterwards, so it is
        // complete only after both calls.
        UIObject* screen = ui()->showUIById(EndlessNextMission::kUiId, nullptr);
        ModesHooks::shared().updateNextFloor(screen, mode);
        return screenOf<EndlessNextMission>(screen);
    }

    // The slot's shown parts, in a fixed order.
    static std::string slotLook(EndlessNextMission* next, int slot)
    {
        // Turns a slot into one comparable string: a hidden slot gives "hidden", otherwise the
        // names of its shown parts are joined by spaces. A visible slot must have all five
        // children, as they are used without a null check.
        Widget* part = next->getSlot(slot);
        if (!part->isVisible()) {
            return "hidden";
        }
        std::string look;
        for (const char* name : {"btn_no_exp", "btn_exp_failed", "img_exp_succ", "img_exp_failed", "txt_des_exp_tip"}) {
            Widget* child = part->getChildByName(name);
            // Names that begin with 'b' are buttons and count only if they also take touches. A
            // button that is visible but disabled is therefore left out of the result.
            const bool shown = child->isVisible() && (name[0] != 'b' || child->isTouchEnabled());
            if (shown) {
                look += std::string(look.empty() ? "" : " ") + name;
            }
        }
        return look;
    }

    static int held(int mode, int type) { return getEndlessChestUserData(mode)->getChest(type).count; }

    // The rewards the screen showed, item id to count.
    static std::map<int, int> rewardsOf(EndlessOpenChest* opening)
    {
        // Adds up counts per item id, so two entries of 5 and 3 for the same item give 8. That
        // makes the result comparable with the change in the save.
        std::map<int, int> rewards;
        for (unsigned int i = 0; i < opening->getRewards()->count(); ++i) {
            auto* reward = static_cast<engine::Dictionary*>(opening->getRewards()->objectAtIndex(i));
            rewards[std::atoi(reward->valueForKey("itemId")->getCString())] +=
                std::atoi(reward->valueForKey("itemNum")->getCString());
        }
        return rewards;
    }

    int backpack(int itemId) { return DataManager::shareDataManager()->getBackPackItemNum(itemId); }
};

// Three missions fill slots 1 to 3 and leave slot 0 hidden, so the mission index is the slot minus
// one. The endless case picks an unplayed mission and the season case retries a lost one, each
// through a different button.
TEST_F(TowerRunScreens, TheNextMissionListShowsTheFloorAndStartsTheChosenMissionInTheSameBattle)
{
    const char* const notPlayed = "btn_no_exp txt_des_exp_tip";
    const char* const lost = "btn_exp_failed img_exp_failed txt_des_exp_tip";
    const struct {
        int mode;
        std::vector<int> statuses;
        std::vector<std::string> looks;
        int lostSlot;
        int chosenSlot;
        const char* chosenButton;
        EnumGameSceneStatus next;
    } cases[] = {
        {kEndlessMode, {kEndlessMissionWon, kEndlessMissionNotPlayed, kEndlessMissionLost},
         {"hidden", "img_exp_succ", notPlayed, lost}, 3, 2, "btn_no_exp", kGameSceneStatusTowerNext},
        {kSeasonMode, {kEndlessMissionWon, kEndlessMissionLost, kEndlessMissionNotPlayed},
         {"hidden", "img_exp_succ", lost, notPlayed}, 2, 2, "btn_exp_failed", kGameSceneStatusSeasonNext},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Drops the scene change recorded by the previous case; the later comparison expects
        // exactly one entry.
        statuses.clear();
        const EndlessFloorLocalData floor = openFloor(c.mode, 0, c.statuses);
        EndlessNextMission* next = openNextMission(c.mode);
        ASSERT_NE(nullptr, next);
        Widget* root = next->getRootWidget();
        EXPECT_FALSE(next->getMissionList()->isVisible()) << "starts with the list closed";
        EXPECT_EQ(text(next->getMissionList(), "txt_floor"), "1");
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(slotLook(next, slot), c.looks[slot]) << "slot " << slot;
        }
        // Slot 3 shows `missions[2]`. The shift by one holds for floors of three missions only.
        const std::string& lostId = floor.missions[c.lostSlot - 1].missionId;
        auto* lostImage = static_cast<engine::ui::ImageView*>(next->getSlot(c.lostSlot)->getChildByName("img_exp_failed"));
        EXPECT_EQ(lostImage->getTextureFile(), g_listMissionTypeImage[floor.getMissionType(lostId, c.mode)]);

        tap(root, "btn_next");
        ASSERT_TRUE(next->getMissionList()->isVisible());
        // With the list open, the two buttons behind it must be locked, or a tap could leave the
        // battle while a mission is being chosen.
        EXPECT_FALSE(root->getChildByName("btn_back")->isTouchEnabled());
        EXPECT_FALSE(root->getChildByName("btn_next")->isTouchEnabled());
        tap(next->getSlot(c.chosenSlot)->getChildByName(c.chosenButton));

        EXPECT_FALSE(ui()->hasUIObject(EndlessNextMission::kUiId));
        // Comparing the whole list proves both the right target and that no other scene was
        // requested on the way.
        EXPECT_EQ(statuses, std::vector<EnumGameSceneStatus>{c.next}) << "no hero selection between";
        DataManager* data = DataManager::shareDataManager();
        const std::string& chosen = floor.missions[c.chosenSlot - 1].missionId;
        EXPECT_EQ(data->getCurrentMissionType(), c.mode);
        // The chosen mission must be set as the current one in the shared data, and its mission
        // data loaded, since the next battle starts from there.
        EXPECT_EQ(data->getCurrentMission(-1), chosen);
        ASSERT_NE(nullptr, data->getCurrentMissionData());
        EXPECT_EQ(data->getCurrentMissionData()->getMissionID(), chosen);
    }
}

// Two missions are spread over slots 1 and 3, unlike three missions, which fill slots 1 to 3
// without a gap.
TEST_F(TowerRunScreens, AFloorOfTwoMissionsUsesTheSecondAndFourthSlotsAndAWonSlotCannotBeChosen)
{
    openFloor(kEndlessMode, 0, {kEndlessMissionWon, kEndlessMissionNotPlayed});
    EndlessNextMission* next = openNextMission(kEndlessMode);
    ASSERT_NE(nullptr, next);
    EXPECT_EQ(slotLook(next, 0), "hidden");
    EXPECT_EQ(slotLook(next, 1), "img_exp_succ");
    EXPECT_EQ(slotLook(next, 2), "hidden");
    EXPECT_EQ(slotLook(next, 3), "btn_no_exp txt_des_exp_tip");
    tap(next->getRootWidget(), "btn_next");
    // Presses the centre of the won slot without requiring a button there. The screen must stay
    // open and request no scene.
    blindTap(next->getSlot(1));
    EXPECT_TRUE(ui()->hasUIObject(EndlessNextMission::kUiId));
    EXPECT_TRUE(statuses.empty());
}

TEST_F(TowerRunScreens, BackLeavesTheBattleForTheCityAndTheClosedListIgnoresTheSlots)
{
    openFloor(kSeasonMode, 0, {kEndlessMissionWon, kEndlessMissionNotPlayed});
    EndlessNextMission* next = openNextMission(kSeasonMode);
    ASSERT_NE(nullptr, next);
    // The button lies in a list that is still closed, so a visible tap would fail the test. The
    // blind one shows that the hidden button does not react.
    blindTap(next->getSlot(3)->getChildByName("btn_no_exp"));
    EXPECT_TRUE(statuses.empty()) << "the list is closed";
    tap(next->getRootWidget(), "btn_back");
    EXPECT_FALSE(ui()->hasUIObject(EndlessNextMission::kUiId));
    EXPECT_EQ(statuses, std::vector<EnumGameSceneStatus>{kGameSceneStatusCity});
}

// Follows a single chest through the list, the opening animation and the payout. With only one
// chest of the type, the row must vanish and the button must stay disabled afterwards.
TEST_F(TowerRunScreens, OpeningTheLastChestOfATypeGrantsItsContentsAndEmptiesTheRow)
{
    ASSERT_TRUE(getEndlessChestUserData(kEndlessMode)->addChest({2, 1}, false));
    listen("EVENT_CLICK_CHEST_BTN");
    // Both balances are read before the opening, so the payout can be checked as a difference
    // whatever the save starts with.
    const long long coins = static_cast<long long>(save->getVirNumber(1));
    const long long diamonds = static_cast<long long>(save->getVirNumber(2));
    EndlessChestUI* panel = EndlessChestUI::create();
    // The panel is placed directly on the scene and not through the screen registry, which is why
    // the test removes it itself at the end.
    m_engine.scene()->addChild(panel);
    // The rows are reached only after the list has been unfolded, so this tap has to come before
    // the one on the row.
    tap(panel->getShowPart()->getChildByName("btn_show"));
    tap(panel->getRow(2)->getChildByName("btn_open"));
    EndlessOpenChest* opening = screenOf<EndlessOpenChest>(ui()->getUIObject(EndlessOpenChest::kUiId));
    ASSERT_NE(nullptr, opening);
    EXPECT_EQ(opening->getType(), 2);
    EXPECT_EQ(opening->getMode(), kEndlessMode);
    Widget* root = opening->getRootWidget();
    EXPECT_EQ(text(root, "txt_num"), "1");
    EXPECT_EQ(static_cast<engine::ui::ImageView*>(root->seekWidgetByName("img_num"))->getTextureFile(),
              "libao/libao_bg_title_2.png");
    ASSERT_NE(nullptr, opening->getArmature());

    auto* open = static_cast<engine::ui::Button*>(root->seekWidgetByName("btn_open"));
    tap(open);
    EXPECT_FALSE(open->isEnabled()) << "disabled while the chest opens";
    EXPECT_EQ(text(root, "txt_btn"), tr("下一个"));
    // Waits for the notification and not for the end of the animation: the chest is spent and the
    // rewards are granted while the figure is still playing.
    ASSERT_TRUE(stepUntil([&] { return !posts.empty(); }));
    EXPECT_EQ(held(kEndlessMode, 2), 0);
    const std::map<int, int> rewards = rewardsOf(opening);
    // Both currencies must be among the rewards, because `at` below would throw for an absent key.
    ASSERT_GE(rewards.count(1), 1u);
    ASSERT_GE(rewards.count(2), 1u);
    EXPECT_EQ(static_cast<long long>(save->getVirNumber(1)), coins + rewards.at(1));
    EXPECT_EQ(static_cast<long long>(save->getVirNumber(2)), diamonds + rewards.at(2));
    for (const auto& reward : rewards) {
        // Items 1 and 2 are balances and were checked above. Other items go to the backpack, where
        // the full count is compared with the reward, so the save must start without them.
        if (reward.first > 2) {
            EXPECT_EQ(backpack(reward.first), reward.second) << reward.first;
        }
    }
    const int n = static_cast<int>(opening->getRewards()->count());
    EXPECT_EQ(opening->getRewardRow()->getChildrenCount(), static_cast<unsigned int>(n));
    // The row starts further left by 29.25 for each reward. Four rewards give 252 - 117 = 135.
    EXPECT_FLOAT_EQ(opening->getRewardRow()->getPositionX(), 52 + 200 - n * 29.25f);
    EXPECT_FALSE(panel->getRow(2)->isVisible()) << "the chest list refreshed";

    ASSERT_TRUE(stepUntil([&] { return !opening->getArmature()->getAnimation()->isPlaying(); }));
    EXPECT_FALSE(open->isEnabled()) << "no chest left after showNext";
    EXPECT_EQ(text(root, "txt_num"), "0");
    // The chest is used up, so another press must not open anything; the number of notifications
    // stays at one.
    blindTap(open);
    EXPECT_EQ(posts.size(), 1u);
    panel->removeFromParent();
}

// The chest is spent when the opening reaches its payout, not when the button is pressed. If it
// has gone by then, the balances, the backpack, the reward row and the notifications must all stay
// untouched.
TEST_F(TowerRunScreens, AChestTakenAwayDuringTheAnimationGrantsNothing)
{
    ASSERT_TRUE(getEndlessChestUserData(kEndlessMode)->addChest({3, 1}, false));
    listen("EVENT_CLICK_CHEST_BTN");
    const long long coins = static_cast<long long>(save->getVirNumber(1));
    const long long diamonds = static_cast<long long>(save->getVirNumber(2));
    EndlessOpenChest* opening = open<EndlessOpenChest>(EndlessOpenChest::kUiId);
    ASSERT_NE(nullptr, opening);
    opening->setType(3, kEndlessMode);
    tap(opening->getRootWidget(), "btn_open");
    // No frame runs between the tap and this line, so the chest disappears while the opening is
    // under way.
    ASSERT_TRUE(getEndlessChestUserData(kEndlessMode)->subChest({3, 1}, false)) << "spent elsewhere meanwhile";
    // Plays the animation to its end, so the moment of the payout has passed. Checking earlier
    // would succeed even if the rewards were still to come.
    ASSERT_TRUE(stepUntil([&] { return !opening->getArmature()->getAnimation()->isPlaying(); }));
    EXPECT_EQ(static_cast<long long>(save->getVirNumber(1)), coins);
    EXPECT_EQ(static_cast<long long>(save->getVirNumber(2)), diamonds);
    EXPECT_EQ(backpack(301), 0);
    EXPECT_EQ(opening->getRewards()->count(), 0u);
    EXPECT_EQ(opening->getRewardRow()->getChildrenCount(), 0u);
    EXPECT_TRUE(posts.empty());
}

// The prices double from level to level: 20, 40, then 80. A failed purchase must leave the level
// alone and post nothing.
TEST_F(TowerRunScreens, InspireSellsLevelAfterLevelUntilTheHighest)
{
    listen("EVENT_INSPIRE_SUCCESSED");
    EndlessInspireView* inspire = open<EndlessInspireView>(EndlessInspireView::kUiId);
    ASSERT_NE(nullptr, inspire);
    // Passes the current level, so 0 makes the screen offer level 1 for 20 diamonds.
    inspire->updateUI(0);
    Widget* root = inspire->getRootWidget();
    EXPECT_EQ(text(root, "txt_diamond"), "20");
    EXPECT_EQ(text(root, "txt_num"), "+10%");

    // Takes away exactly the whole balance, so the first tap meets a price it cannot pay.
    ASSERT_TRUE(save->subVirNumber(0, 2, static_cast<int64_t>(save->getVirNumber(2)), true));
    tap(root, "btn_inspire");
    EXPECT_EQ(getEndlessFloorUserData(kEndlessMode)->getInspireLevel(), 0) << "no diamonds, nothing bought";
    EXPECT_TRUE(posts.empty());

    ASSERT_TRUE(save->addVirNumber(2, 200, true));
    // Starting from 200 diamonds, the first purchase leaves 180 and shows the next price of 40,
    // and the second leaves 140 and shows 80.
    const struct {
        int level;
        const char* nextCost;
        long long diamondsLeft;
    } steps[] = {{1, "40", 180}, {2, "80", 140}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.level);
        tap(root, "btn_inspire");
        EXPECT_EQ(getEndlessFloorUserData(kEndlessMode)->getInspireLevel(), step.level);
        EXPECT_EQ(inspire->getOfferedLevel(), step.level + 1);
        EXPECT_EQ(text(root, "txt_diamond"), step.nextCost);
        EXPECT_EQ(static_cast<long long>(save->getVirNumber(2)), step.diamondsLeft);
    }
    tap(root, "btn_inspire");
    EXPECT_EQ(getEndlessFloorUserData(kEndlessMode)->getInspireLevel(), 3);
    // Three purchases make three notifications; the refused one has added none.
    EXPECT_EQ(posts.size(), 3u);
    EXPECT_FALSE(ui()->hasUIObject(EndlessInspireView::kUiId)) << "the highest level closes the offer";
    EXPECT_EQ(toasts().back(), "已达到最高鼓舞等级");
}

// Ranks 3 and 4 test the upper limit. Rank 0 tests the lower one, since a plain comparison with 3
// would wrongly show the chest for it.
TEST_F(TowerRunScreens, TheWeekRewardShowsTheChestForTheTopThreeOnly)
{
    const struct {
        int rank;
        bool chest;
    } cases[] = {{1, true}, {3, true}, {4, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        EndlessTowerWeekReward* reward = open<EndlessTowerWeekReward>(EndlessTowerWeekReward::kUiId);
        ASSERT_NE(nullptr, reward);
        reward->updateUI(c.rank, "x300");
        Widget* root = reward->getRootWidget();
        EXPECT_EQ(root->seekWidgetByName("img_chest")->isVisible(), c.chest);
        EXPECT_EQ(text(root, "txt_rank"), std::to_string(c.rank));
        EXPECT_EQ(text(root, "txt_reward_num"), "x300");
        tap(root, "btn_sure");
        EXPECT_FALSE(ui()->hasUIObject(EndlessTowerWeekReward::kUiId));
    }
}

// Leaving the end screen has to close the floor screen of the same mode as well, open that mode's
// entry screen and set the current mission type to the mode.
TEST_F(TowerRunScreens, TheRunEndButtonLeadsFromTheFloorScreenToTheModesEntry)
{
    const struct {
        int mode;
        int main;
        int entry;
    } cases[] = {{kEndlessMode, 404, 403}, {kSeasonMode, 441, 440}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The floor screen is opened first so that its removal can be observed after the tap.
        ui()->showUIById(c.main, nullptr);
        UIObject* screen = ui()->showUIById(TowerEndShowChestView::kUiId, nullptr);
        // The score and the floor number differ, so exchanged arguments would show up in the two
        // labels.
        ModesHooks::shared().showTowerEndChests(screen, c.mode, 1234, 3);
        TowerEndShowChestView* end = screenOf<TowerEndShowChestView>(screen);
        ASSERT_NE(nullptr, end);
        Widget* root = end->getRootWidget();
        EXPECT_EQ(text(root, "txt_floor_num"), "3");
        EXPECT_EQ(text(root, "txt_score"), "1234");
        tap(root, "btn_sure");
        EXPECT_FALSE(ui()->hasUIObject(TowerEndShowChestView::kUiId));
        EXPECT_FALSE(ui()->hasUIObject(c.main));
        EXPECT_TRUE(ui()->hasUIObject(c.entry));
        EXPECT_EQ(DataManager::shareDataManager()->getCurrentMissionType(), c.mode);
        // The entry screen asks the host for the day's counters behind a wait overlay.
        ui()->removeUIByID(c.entry);
        ui()->removeUIByID(NetworkConnectLayer::kUiId);
    }
}

} // namespace
