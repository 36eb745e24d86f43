/*
 * Drives the battle HUD in a running mission and checks what its controls send and what its
 * displays show. Touches go through the real dispatcher at world positions taken from the buttons,
 * and the effect is read from the steered hero's key states. Other tests change the battle or HUD
 * state directly and call tick(0), which refreshes the display without letting time pass. Story,
 * tower and arena missions are entered in turn, since each shows a different set of controls. The
 * last test sends a co-op client's press and checks which hero obeys.
 */
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "game/battle/coop/BluetoothHelper.h"
#include "game/battle/FightControlLayer.h"
#include "game/common/HostHooks.h"
#include "game/battle/SkillCDItem.h"
#include "game/battle/VZControlButton.h"
#include "game/battle/VZHero.h"
#include "game/battle/VZProgressBar.h"
#include "game/battle/VZSkillControlButton.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/VZRoleData.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/battle/MissionRun.h"
#include "tests/support/ArenaTeams.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using battletest::MissionRun;

// The HUD's codes as its buttons send them, heard beside the HUD on every event of the left,
// right and attack buttons.
class CodeLog : public engine::Ref {
public:
    void watch(FightControlLayer* hud)
    {
        // A mask with the low eight bits set, so the handlers are called for each of those events
        // and add() sorts out the ones that matter.
        const engine::ControlEvent all = 0xff;
        hud->getBtnLeft()->addTargetWithActionForControlEvents(this, cccontrol_selector(CodeLog::onLeft), all);
        hud->getBtnRight()->addTargetWithActionForControlEvents(this, cccontrol_selector(CodeLog::onRight), all);
    }

    void onLeft(engine::Ref*, engine::ControlEvent event) { add(event, VZHero::kLeftPressed, VZHero::kLeftReleased); }
    void onRight(engine::Ref*, engine::ControlEvent event) { add(event, VZHero::kRightPressed, VZHero::kRightReleased); }

    std::vector<int> codes;

private:
    void add(engine::ControlEvent event, int pressed, int released)
    {
        // Sliding onto a button counts as pressing it, and sliding off counts as letting go. Other
        // events add no code, so a drag within the button does not lengthen the log.
        if (event == engine::ControlEventTouchDown || event == engine::ControlEventTouchDragEnter) {
            codes.push_back(pressed);
        } else if (event == engine::ControlEventTouchDragExit || event == engine::ControlEventTouchUpInside) {
            codes.push_back(released);
        }
    }
};

// Enters missions and gives short access to the HUD, the steered hero and the touch dispatcher.
// The accessors look their object up on each call, so they follow a hero switch or a new screen,
// but they are of use only after a mission has been entered.
class Hud : public MissionRun {
protected:
    static FightControlLayer* hud() { return screenOf<FightControlLayer>(ui()->getUIObject(0)); }
    // Gives null when the steered role is not a VZHero, so a test must have entered a battle with
    // heroes before using the result.
    static VZHero* hero() { return dynamic_cast<VZHero*>(battle()->getHero()); }
    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }

    static engine::Point centreOf(const engine::Node* node, float dx = 0, float dy = 0)
    {
        // The middle is worked out in the node's own space and then converted, so the point is
        // right wherever the parents have placed the node. The offsets are added before the
        // conversion: dy 200 on a node 80 high means 240 in its own space.
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2 + dx, size.height / 2 + dy));
    }

    void step(int frames = 1)
    {
        // The per-frame action does nothing and the stop condition is never true, so the run lasts
        // the whole number of frames.
        play([](int) {}, [] { return false; }, frames);
    }

    // A battle under the HUD once the loading screen, which takes every touch, has closed.
    bool enterBattle(int missionType, const std::string& missionId, const std::vector<std::string>& heroes)
    {
        // Waiting starts only if the mission was entered. Touches sent while the loading screen is
        // still up would not reach the buttons.
        return enter(missionType, missionId, heroes) &&
            qvtest::stepUntilAnswered(m_engine, [] { return !ui()->hasUIObject(2); });
    }
};

TEST_F(Hud, ASlideFromLeftToRightReleasesTheFirstAndPressesTheSecond)
{
    ASSERT_TRUE(enterBattle(1, "101", {"1002", "1003"}));
    // Created with one reference held by the test, which release() gives back at the end.
    CodeLog* log = new CodeLog();
    log->watch(hud());
    touches()->touchBegan(1, centreOf(hud()->getBtnLeft()));
    EXPECT_TRUE(hero()->getisLeftDown());
    // The finger first moves 60 units off the middle of the left button and then on to the right
    // one, so the slide has a step in between, as a real one would.
    touches()->touchMoved(1, centreOf(hud()->getBtnLeft(), 60));
    touches()->touchMoved(1, centreOf(hud()->getBtnRight()));
    EXPECT_FALSE(hero()->getisLeftDown());
    EXPECT_TRUE(hero()->getisRightDown());
    touches()->touchEnded(1, centreOf(hud()->getBtnRight()));
    EXPECT_FALSE(hero()->getisRightDown());

    // The searches below step up to three places into the list, so its length has to be certain
    // first.
    ASSERT_EQ(log->codes.size(), 4u);
    EXPECT_EQ(log->codes.front(), VZHero::kLeftPressed);
    // The search covers only the second and third codes. The release of left and the press of
    // right must both be there, but either may come first.
    EXPECT_NE(std::find(log->codes.begin() + 1, log->codes.begin() + 3, VZHero::kLeftReleased), log->codes.begin() + 3);
    EXPECT_NE(std::find(log->codes.begin() + 1, log->codes.begin() + 3, VZHero::kRightPressed), log->codes.begin() + 3);
    EXPECT_EQ(log->codes.back(), VZHero::kRightReleased) << "lifting over the right button releases it only";
    // The buttons stay alive after this test's log is freed, so the handlers are taken off before
    // release(). Otherwise a later event could call into a deleted object.
    hud()->getBtnLeft()->removeTargetWithActionForControlEvents(log, cccontrol_selector(CodeLog::onLeft), 0xff);
    hud()->getBtnRight()->removeTargetWithActionForControlEvents(log, cccontrol_selector(CodeLog::onRight), 0xff);
    log->release();
}

TEST_F(Hud, TwoFingersHoldTwoButtonsEachWithItsOwnTouch)
{
    ASSERT_TRUE(enterBattle(1, "101", {"1002", "1003"}));
    VZControlButton* left = hud()->getBtnLeft();
    VZControlButton* attack = hud()->getBtnAttack();
    touches()->touchBegan(1, centreOf(left));
    touches()->touchBegan(2, centreOf(attack));
    EXPECT_TRUE(left->isHighlighted());
    EXPECT_TRUE(attack->isHighlighted());
    EXPECT_TRUE(hero()->getisLeftDown());
    EXPECT_TRUE(hero()->getisAttackDown());
    // The attack finger is lifted first while the left one stays down. If the buttons shared one
    // touch state, this would also let go of the left button.
    touches()->touchEnded(2, centreOf(attack));
    EXPECT_FALSE(attack->isHighlighted());
    EXPECT_FALSE(hero()->getisAttackDown());
    EXPECT_TRUE(left->isHighlighted()) << "the other finger still holds its button";
    EXPECT_TRUE(hero()->getisLeftDown());
    touches()->touchEnded(1, centreOf(left));
    EXPECT_FALSE(hero()->getisLeftDown());
}

TEST_F(Hud, AFingerFromElsewhereTakesAButtonOverWithoutATouchDown)
{
    ASSERT_TRUE(enterBattle(1, "101", {"1002", "1003"}));
    VZControlButton* right = hud()->getBtnRight();
    // The touch begins 200 units above the button's middle, so the button does not claim it. It
    // takes the finger over only when touch 3 moves onto it, and from then on it remembers that
    // id.
    touches()->touchBegan(3, centreOf(right, 0, 200));
    EXPECT_FALSE(right->isHighlighted());
    touches()->touchMoved(3, centreOf(right));
    EXPECT_TRUE(right->isHighlighted());
    EXPECT_EQ(right->getOwnTouchId(), 3);
    EXPECT_TRUE(hero()->getisRightDown());
    // A cancelled touch must free the button just as a lifted one does. An own id of -1 means that
    // no finger holds it.
    touches()->touchCancelled(3, centreOf(right));
    EXPECT_FALSE(right->isHighlighted());
    EXPECT_EQ(right->getOwnTouchId(), -1);
}

TEST_F(Hud, ASkillCoolingDownShowsItsSecondsAndShrinkingOverlay)
{
    ASSERT_TRUE(enterBattle(1, "101", {"1002", "1003"}));
    VZSkillControlButton* q = hud()->getSkillButton(0);
    EXPECT_EQ(q->getTag(), VZHero::kSkillQ);
    SkillCDItem* cool = SkillCDItem::create();
    // Seven of ten seconds have passed, so the label shows 10 - 7 = 3.0 and the overlay covers 3 /
    // 10, or 30 percent.
    cool->duration = 10;
    cool->elapsed = 7;
    hero()->getDicSkillCD()->setObject(cool, "Q");
    hud()->tick(0);
    EXPECT_TRUE(q->getSecondsLabel()->isVisible());
    EXPECT_EQ(q->getSecondsLabel()->getString(), "3.0");
    EXPECT_FLOAT_EQ(q->getOverlay()->getPercentage(), 30);
    EXPECT_FALSE(hud()->getSkillButton(1)->getSecondsLabel()->isVisible()) << "W is not cooling down";

    // A skill without an entry is ready. The next tick must hide the seconds and clear the overlay
    // instead of leaving the last values standing.
    hero()->getDicSkillCD()->removeObjectForKey("Q");
    hud()->tick(0);
    EXPECT_FALSE(q->getSecondsLabel()->isVisible());
    EXPECT_FLOAT_EQ(q->getOverlay()->getPercentage(), 0);
}

TEST_F(Hud, AStoryBattleHasTheSwitchThePauseButtonAndTheExperienceBar)
{
    ASSERT_TRUE(enterBattle(1, "101", {"1002", "1003"}));
    ASSERT_NE(hud()->getBtnSwitch(), nullptr);
    ASSERT_NE(hud()->getBtnPause(), nullptr);
    EXPECT_TRUE(hud()->getBtnPause()->isVisible());
    EXPECT_TRUE(hud()->getExpBar()->isVisible());
    EXPECT_EQ(hud()->getScoreLabel(), nullptr);
    VZRole* first = battle()->getHero();
    // The callback is called directly with the event a finished tap would send, so no touch is
    // needed. The switch has to show in two places: the battle's steered hero and the order of the
    // selected roles.
    hud()->onSwitchHero(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_NE(battle()->getHero(), first);
    EXPECT_EQ(data()->getSelectRoles().front(), battle()->getHero()->getMonsterData()->getID())
        << "the line-up leads with the hero switched to";
    hud()->onPauseCallBack(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_TRUE(ui()->hasUIObject(80));
}

// The go arrow stands at the right edge and shows only while no fight is on and the mission goes on.
TEST_F(Hud, TheGoArrowShowsOnlyBetweenFights)
{
    ASSERT_TRUE(enterBattle(1, "101", {"1002", "1003"}));
    VZRole* arrow = hud()->getGoArrow();
    ASSERT_NE(arrow, nullptr) << "the sample package carries the gogogo role";
    EXPECT_EQ(arrow->getParent(), hud());
    EXPECT_EQ(arrow->getZOrder(), 999);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The position below is worked out from the body's width, so a width of 0 would let a
    // misplaced arrow pass.
    ASSERT_GT(arrow->getFirstFrameBody().size.width, 0);
    // The arrow keeps its own width and 30 units more from the right edge. In a window 960 wide, a
    // body of 100 puts it at 830.
    EXPECT_FLOAT_EQ(arrow->getPositionX(), window.width - arrow->getFirstFrameBody().size.width - 30);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), window.height * 0.5f + 50);
    const struct {
        bool fighting;
        bool ended;
        bool shown;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const auto& c : cases) {
        // The flags are set on the battle itself and tick(0) makes the HUD read them again. All
        // four combinations are tried, and the arrow shows only when both are false.
        battle()->setISFighting(c.fighting);
        battle()->setISMissionEnd(c.ended);
        hud()->tick(0);
        EXPECT_EQ(arrow->isVisible(), c.shown) << "fighting " << c.fighting << ", ended " << c.ended;
    }
}

// A package without the role, or with an empty record for it, gets no arrow, and the tick skips it.
TEST_F(Hud, WithoutTheGoArrowRoleThereIsNoArrow)
{
    ASSERT_TRUE(enterBattle(1, "101", {"1002", "1003"}));
    engine::Dictionary* roles = DataCacheManager::shareManager()->getDicRoleDataCache();
    // The null is cast so that both elements of the list have the same pointer type. The first
    // pass removes the role and the second stores an empty record for it, which must lead to the
    // same result.
    for (VZRoleData* record : {static_cast<VZRoleData*>(nullptr), VZRoleData::create()}) {
        if (record) {
            roles->setObject(record, "gogogo");
        } else {
            roles->removeObjectForKey("gogogo");
        }
        // The HUD of the running battle already has its arrow, so a new layer is built to see what
        // creation does with the changed role cache.
        FightControlLayer* layer = FightControlLayer::create();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getGoArrow(), nullptr) << (record ? "an empty record" : "no record");
        const unsigned int children = layer->getChildrenCount();
        layer->tick(0);
        // An unchanged number of children shows that the tick did not add the arrow later on.
        EXPECT_EQ(layer->getChildrenCount(), children);
    }
}

TEST_F(Hud, ATowerFloorShowsFloorAndScoreAndCannotPause)
{
    // The floor must be opened with mission 5001 in its records before that mission is entered.
    // Floors count from 0 in the data, and the label shows this one as 1.
    ASSERT_TRUE(getEndlessFloorUserData(5)->openFloor(getEndlessFloorData(5)->getFloor(0), {{"5001", kEndlessMissionNormal}}));
    ASSERT_TRUE(enter(5, "5001", {"1002", "1003"}));
    EXPECT_FALSE(hud()->getBtnPause()->isVisible());
    EXPECT_FALSE(hud()->getExpBar()->isVisible());
    EXPECT_FALSE(hud()->getExpBackground()->isVisible());
    ASSERT_NE(hud()->getFloorLabel(), nullptr);
    EXPECT_EQ(hud()->getFloorLabel()->getString(), "1");
    // Both ways to the pause screen are tried, the button's callback and the app going to the
    // background. Hiding the button alone would not stop either call.
    hud()->onPauseCallBack(nullptr, engine::ControlEventTouchUpInside);
    hud()->listenToBackground(nullptr);
    EXPECT_FALSE(ui()->hasUIObject(80));

    // The best is placed only 5 above the present score, so the update by 10 passes it. From a
    // score of 0, the best would be 5 and the new score 10.
    data()->setEndModeMaxFightScore(hud()->m_FightScore + 5);
    hud()->updateGameFightScore(10);
    EXPECT_EQ(hud()->getScoreLabel()->getString(), std::to_string(hud()->m_FightScore));
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("MaxFightScore", 0), hud()->m_FightScore)
        << "a new best is stored at once";
}

TEST_F(Hud, TheArenaCountsThreeTwoOneThenRunsItsThreeMinutes)
{
    // Each side has three slots, and an empty id leaves a slot unused. Here each team has a single
    // hero, so only the first icon exists.
    qvtest::ArenaTeams::set({"1002", "", ""}, {"1003", "", ""}, {});
    ASSERT_TRUE(enter(7, "7001", {}));
    FightControlLayer* controls = hud();
    EXPECT_EQ(controls->getBtnSwitch(), nullptr);
    EXPECT_FALSE(controls->getBtnPause()->isVisible());
    EXPECT_FALSE(controls->getBtnPause()->isEnabled());
    EXPECT_FALSE(controls->getExpBar()->isVisible());
    ASSERT_NE(controls->getCountDownLabel(), nullptr);
    EXPECT_EQ(controls->getCountDownLabel()->getString(), "3");
    EXPECT_EQ(controls->getTimeLabel()->getString(), "03:00:00");
    EXPECT_NE(controls->getMeIcon(1), nullptr);
    EXPECT_EQ(controls->getMeIcon(2), nullptr) << "an empty slot has no icon";

    // The count drops by one about every 30 frames. While it runs, m_CountDownStop is true and
    // holds the clock of the fight. After 60 more frames the label is hidden and the clock is let
    // go.
    step(31);
    EXPECT_EQ(controls->getCountDownLabel()->getString(), "2");
    EXPECT_TRUE(controls->m_CountDownStop);
    step(60);
    EXPECT_FALSE(controls->getCountDownLabel()->isVisible());
    EXPECT_FALSE(controls->m_CountDownStop);
    step(30);
    // The remaining time is kept in hundredths of a second: three minutes are 180 * 100 = 18000,
    // so the range allows between one and two seconds to have run. A range is used because the
    // exact frame on which the clock starts does not matter.
    EXPECT_GT(controls->m_RestTime, 17800) << "about a second has run";
    EXPECT_LT(controls->m_RestTime, 17900);
    EXPECT_EQ(controls->getTimeLabel()->getString(), FightControlLayer::conver_msec_to_string(static_cast<int>(controls->m_RestTime)));

    const float before = controls->m_RestTime;
    // A long stall must not eat up the fight: 5 s passed in one call takes off 100 hundredths, not
    // 500.
    controls->updataCountDown(5.0f);
    EXPECT_FLOAT_EQ(before - controls->m_RestTime, 100) << "a frame longer than a second takes one second";
}

TEST(HudTimeText, IsMinutesSecondsAndHundredths)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {18000, "03:00:00"}, {17999, "02:59:99"}, {6150, "01:01:50"}, {0, "00:00:00"}};
    for (const auto& row : cases) {
        EXPECT_EQ(FightControlLayer::conver_msec_to_string(row.first), row.second);
    }
}

TEST_F(Hud, ArenaIconsGreyTheBeatenAndAllAfterALoss)
{
    qvtest::ArenaTeams::set({"1002", "1003", "1004"}, {"1005", "", ""}, {});
    ASSERT_TRUE(enter(7, "7001", {}));
    FightControlLayer* controls = hud();
    // Making the second hero current brings its icon to full size and shrinks the first to 0.65.
    // The child with tag 3 is the mark of a beaten hero and must not yet show on the third.
    controls->updataMeIcon(2);
    EXPECT_FLOAT_EQ(controls->getMeIcon(2)->getScale(), 1);
    EXPECT_FLOAT_EQ(controls->getMeIcon(1)->getScale(), 0.65f);
    EXPECT_TRUE(controls->getMeIcon(1)->getChildByTag(3)->isVisible()) << "the first hero is beaten";
    EXPECT_FALSE(controls->getMeIcon(3)->getChildByTag(3)->isVisible());
    // The number 8 lies beyond the three slots and stands for no hero left, so even the last icon
    // has to show the mark.
    controls->updataMeIcon(8);
    for (int order = 1; order <= 3; ++order) {
        EXPECT_TRUE(controls->getMeIcon(order)->getChildByTag(3)->isVisible());
    }
}

} // namespace

namespace {

// On a co-op host the client's presses reach the partner's hero, never the host's own.
TEST_F(Hud, TheCoopHostStepsThePartnersHeroOnTheClientsPresses)
{
    // The host's hooks are replaced before the mission is entered: this side counts as the host,
    // and whatever it would send to the client is dropped.
    HostHooks::shared().isConnectHost = [] { return true; };
    HostHooks::shared().writeDataToConnect = [](const std::string&) {};
    BluetoothHelper::share()->setConnectBluetooth(true);
    const bool entered = enterBattle(1, "101", {"1002", "1003"});
    // The connection flag is shared state, so it is cleared before the result is checked. A failed
    // entry would otherwise leave the test with the flag still on.
    BluetoothHelper::share()->setConnectBluetooth(false);
    ASSERT_TRUE(entered);
    VZRole* partner = battle()->getBluetoothHero();
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->getMonsterData()->getID(), "1003");
    ASSERT_NE(battle()->getHero(), partner);
    auto* partnerHero = static_cast<VZHero*>(partner);
    auto* own = static_cast<VZHero*>(battle()->getHero());
    // The client's press arrives as a notification carrying the action code. It is handled within
    // the call, so the hero's state can be read without stepping the battle.
    engine::NotificationCenter::getInstance()->postNotification(
        "EVENT_BLUETOOTH_GET_ACTION", engine::Integer::create(VZHero::kLeftPressed));
    EXPECT_TRUE(partnerHero->getisLeftDown());
    EXPECT_FALSE(own->getisLeftDown());
    // A notification without a code must be tolerated. There is nothing to compare afterwards; the
    // handler only has to return without touching the missing object.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_BLUETOOTH_GET_ACTION", nullptr);
}

} // namespace
