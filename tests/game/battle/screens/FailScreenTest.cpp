/*
 * Drives the screen a lost battle opens, through the real battle, UI manager and saved diamond
 * count, and checks which ways out it offers. Each test first calls lose(), which enters a
 * mission, fails it and leaves the battle stopped under the fail screen. The tests then call
 * presenter handlers directly, or feed the view an ad answer and a finished-video event, and read
 * the outcome from the open screens, the stop flag, the partners' life or the scene status. The
 * battle, save and hooks are shared state, so a balance is set or read before the action it is
 * compared with.
 */
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/battle/screens/VZFailedPresenter.h"
#include "game/battle/screens/VZFailedView.h"
#include "game/common/VZLanguage.h"
#include "game/data/ShopHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/battle/MissionRun.h"

namespace {

using battletest::MissionRun;

// A battle lost and its fail screen open.
class FailScreen : public MissionRun {
protected:
    // ShopHooks is shared by the whole process, and the video test installs a hook that captures
    // its own button. Putting back a hook that returns null keeps that pointer from being used by
    // a later test.
    void TearDown() override
    {
        ShopHooks::shared().createVideoButton = [](const std::string&, engine::ui::Widget*, const engine::Point&, int) {
            return static_cast<engine::ui::Widget*>(nullptr);
        };
    }

    // Enters the mission with two heroes and fails it with a delay argument of 0. The closing
    // check makes sure that failed() is not null before a test reads the view's labels and
    // buttons.
    void lose(int missionType, const std::string& missionId)
    {
        ASSERT_TRUE(enter(missionType, missionId, {"1002", "1003"}));
        battle()->onDelayMissionFailed(0);
        ASSERT_NE(failed(), nullptr);
    }

    static VZFailedView* failed() { return screenOf<VZFailedView>(ui()->getUIObject(VZFailedView::kUiId)); }
    static std::string text(const char* key) { return VZLanguage::share()->getString(key); }
    static long long diamonds() { return static_cast<long long>(save()->getVirNumber(2)); }

    // One partner with life above 0 is enough. An empty partner list counts as a dead team.
    static bool teamAlive()
    {
        for (engine::Ref* object : *battle()->getArrayPartner()) {
            if (static_cast<VZRole*>(object)->getLife() > 0) {
                return true;
            }
        }
        return false;
    }
};

// The diamond revive, by the diamonds the player has: 10 revive, fewer leave the battle lost.
class DiamondRevive : public FailScreen, public ::testing::WithParamInterface<long long> {};

TEST_P(DiamondRevive, CostsTenAndNeedsThem)
{
    const long long held = GetParam();
    lose(1, "101");
    VZFailedView* view = failed();
    EXPECT_EQ(view->getLabRelife()->getStringValue(), text("复活"));
    EXPECT_EQ(view->getLabMoney()->getStringValue(), text("10"));
    EXPECT_TRUE(VZMission::currentMission()->getStopGame());
    // Every partner is set to zero life first, so teamAlive() can turn true at the end only
    // through the revive itself.
    for (engine::Ref* object : *battle()->getArrayPartner()) {
        static_cast<VZRole*>(object)->setLife(0);
    }
    ASSERT_TRUE(save()->setVirNumber(2, held, true));
    view->getPresenter()->onRelife(view->getBtnRelife(), engine::ui::TOUCH_EVENT_ENDED);
    // Held 9: nothing is taken, the screen stays and the battle remains stopped. Held 10: the
    // balance falls to 0 and the team lives. Held 100: 90 are left.
    const bool revived = held >= 10;
    EXPECT_EQ(diamonds(), revived ? held - 10 : held);
    EXPECT_EQ(ui()->hasUIObject(VZFailedView::kUiId), !revived);
    EXPECT_EQ(VZMission::currentMission()->getStopGame(), !revived);
    EXPECT_EQ(teamAlive(), revived);
}

// 9 and 10 sit on either side of the price, so a comparison that is off by one fails here. 100
// shows that the cost is a fixed ten and not the whole balance.
INSTANTIATE_TEST_SUITE_P(Diamonds, DiamondRevive, ::testing::Values(9LL, 10LL, 100LL));

TEST_F(FailScreen, AWatchedVideoRevivesForFree)
{
    engine::ui::Widget* videoButton = engine::ui::Button::create();
    // The hook keeps a raw pointer and the test compares it after the screen has changed, so the
    // test holds its own reference until the release at the end.
    videoButton->retain();
    ShopHooks::shared().createVideoButton = [videoButton](const std::string& placement, engine::ui::Widget* parent,
                                                const engine::Point&, int) {
        parent->addChild(videoButton);
        // The button is handed back for the lose placement alone. A screen that asked for another
        // placement would get null and fail the getBtnWatchAd() check below.
        return placement == "You_lose" ? videoButton : nullptr;
    };
    lose(1, "101");
    VZFailedView* view = failed();
    engine::Dictionary* answer = engine::Dictionary::create();
    // An answer of 1 under "re" swaps the diamond button for the video button and the price for 0.
    // The next test sends 0 and expects the diamond button to stay.
    answer->setObject(engine::Integer::create(1), "re");
    view->onAdEventCallBack(answer);
    EXPECT_EQ(view->getBtnWatchAd(), videoButton);
    EXPECT_EQ(view->getBtnRelife(), nullptr) << "the diamond revive gives way";
    EXPECT_EQ(view->getLabMoney()->getStringValue(), text("0"));

    const long long before = diamonds();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // The foreign placement goes first, while the screen is still open. After "You_lose" the
    // screen is gone and the check would prove nothing.
    centre->postNotification("EVENT_AD_WATCH_FINISH", engine::String::create("You_win"));
    EXPECT_TRUE(ui()->hasUIObject(VZFailedView::kUiId)) << "another placement's video revives nothing";
    centre->postNotification("EVENT_AD_WATCH_FINISH", engine::String::create("You_lose"));
    EXPECT_FALSE(ui()->hasUIObject(VZFailedView::kUiId));
    EXPECT_FALSE(VZMission::currentMission()->getStopGame());
    EXPECT_EQ(diamonds(), before);
    videoButton->release();
}

TEST_F(FailScreen, WithoutAVideoTheDiamondReviveStays)
{
    lose(1, "101");
    VZFailedView* view = failed();
    engine::Dictionary* answer = engine::Dictionary::create();
    answer->setObject(engine::Integer::create(0), "re");
    view->onAdEventCallBack(answer);
    EXPECT_EQ(view->getBtnWatchAd(), nullptr);
    ASSERT_NE(view->getBtnRelife(), nullptr);
    EXPECT_EQ(view->getLabRelife()->getStringValue(), text("复活"));
}

TEST_F(FailScreen, TheEndModeOffersOtherHeroesInsteadOfARevive)
{
    // Mission type 3 turns the same button into a change of heroes, so the price and its icon are
    // hidden.
    lose(3, "3001");
    VZFailedView* view = failed();
    EXPECT_EQ(view->getLabRelife()->getStringValue(), text("换人"));
    EXPECT_FALSE(view->getSprDiamond()->isVisible());
    EXPECT_FALSE(view->getLabMoney()->isVisible());
    const long long before = diamonds();
    // The button is still the one from getBtnRelife(), but the handler is onReSelectHero. The
    // unchanged balance shows that this way out costs nothing.
    view->getPresenter()->onReSelectHero(view->getBtnRelife(), engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_FALSE(ui()->hasUIObject(VZFailedView::kUiId));
    EXPECT_TRUE(ui()->hasUIObject(11)) << "back to the hero selection";
    EXPECT_EQ(diamonds(), before);
}

TEST_F(FailScreen, QuitLeavesForTheCity)
{
    lose(1, "101");
    failed()->getPresenter()->onQuit(failed()->getBtnQuit(), engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusCity);
}

// The back key over a settled battle: the result screens refuse it, so it neither pauses the
// finished battle nor closes them.
TEST_F(FailScreen, TheResultScreensRefuseTheBackKey)
{
    lose(1, "101");
    // The other two result screens are opened on top of the fail screen, so all three can be asked
    // in one loop.
    ui()->showUIById(41, nullptr);
    ui()->showUIById(218, nullptr);
    for (int id : {VZFailedView::kUiId, 41, 218}) {
        SCOPED_TRACE(id);
        ASSERT_NE(ui()->getUIObject(id), nullptr);
        EXPECT_FALSE(ui()->getUIObject(id)->supportBackKey());
    }
    // The key counts as handled although nothing changes, so a true result alone is not enough.
    // The two checks after it confirm that no screen was opened or closed.
    EXPECT_TRUE(InterfaceManager::OnClickBackKeyOne()) << "taken, and nothing done";
    EXPECT_FALSE(ui()->hasUIObject(80)) << "no pause screen over the result";
    EXPECT_TRUE(ui()->hasUIObject(VZFailedView::kUiId));
}

} // namespace
