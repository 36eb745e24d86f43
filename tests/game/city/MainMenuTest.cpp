/*
 * Drives the menu through the conditions that change its buttons: window width, progress, the ad
 * cool-down, the sign-in gift and an overlay that takes touches. The cool-down tests set a manual
 * clock and call the tick by hand, so no real time has to pass. Ad rewards go straight to the
 * payout object, and the effect is read from the player's balance and the toasts. Window size
 * belongs to the shared director and is restored in teardown.
 */
#include "CityFixture.h"

#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "game/city/VZAdRewardPayout.h"
#include "game/data/hub/RedPointManager.h"
#include "game/host/AdSettings.h"

#include <cmath>

using citytest::CityTest;
using citytest::tr;

namespace {

const long long kStart = 1800000000000LL;

class MainMenu : public CityTest {
protected:
    void TearDown() override
    {
        engine::Director::getInstance()->setWinSize(engine::Size(960, 640));
        CityTest::TearDown();
    }
    // The clock a little past the moment u cool-down units have passed since kStart.
    void clockAtUnits(int units)
    {
        // One unit is 3600 / 3.5, about 1028.57 on this clock. For 50 units the product 51428.57
        // is rounded up to 51429, and the extra 1 gives 51430, just past the boundary, so rounding
        // down cannot yield 49 units.
        m_engine.useManualClock(kStart + static_cast<long long>(std::ceil(units * 3600 / 3.5)) + 1);
    }
    VZMainUIMenu* menuOfWidth(float width)
    {
        // The old menu goes first so that the one returned is built after the width has changed.
        UIManager::shareManager()->removeUIByID(VZMainUIMenu::kUiId);
        engine::Director::getInstance()->setWinSize(engine::Size(width, 640));
        return openMenu();
    }
};

} // namespace

TEST_F(MainMenu, TheFreeDiamondButtonJoinsTheTopRowFromWidth1020)
{
    const struct {
        float width;
        float y;
    } windows[] = {{1019, 135}, {1020, 640}};
    for (const auto& window : windows) {
        SCOPED_TRACE(window.width);
        VZMainUIMenu* menu = menuOfWidth(window.width);
        ASSERT_NE(nullptr, menu);
        engine::Node* button = menu->getChildByTag(7);
        ASSERT_NE(nullptr, button);
        EXPECT_FLOAT_EQ(window.y, button->getPositionY());
        EXPECT_NE(nullptr, menu->getCountdownLabel());
    }
}

TEST_F(MainMenu, TheSeasonChestButtonShowsFromProgress4025)
{
    // The progress is set before the menu is opened again, and a menu below the limit has no
    // season button at all, not a hidden one.
    for (const char* progress : {"4024", "4025"}) {
        SCOPED_TRACE(progress);
        setProgress(progress);
        UIManager::shareManager()->removeUIByID(VZMainUIMenu::kUiId);
        VZMainUIMenu* menu = openMenu();
        ASSERT_NE(nullptr, menu);
        EXPECT_EQ(std::string(progress) == "4025", menu->getSeasonButton() != nullptr);
    }
}

TEST_F(MainMenu, TheCoolDownCountsDownOnTheDeviceClockAndEndsOnce)
{
    m_engine.useManualClock(kStart);
    VZMainUIMenu* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    EXPECT_FALSE(menu->getCountdownLabel()->isVisible());
    menu->OnAdware();
    EXPECT_FALSE(VZMainUIMenu::canLookAdware());
    EXPECT_TRUE(menu->getCountdownLabel()->isVisible());
    // The label shows 60 minus the units passed, as minutes and seconds: after 50 units it reads
    // 00:10, after 51 it reads 00:09.
    const struct {
        int units;
        const char* text;
    } steps[] = {{0, "01:00"}, {1, "00:59"}, {50, "00:10"}, {51, "00:09"}, {59, "00:01"}, {60, "00:00"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.units);
        clockAtUnits(step.units);
        // The tick is told that no time has passed, so the countdown can come from the clock
        // alone.
        menu->tick(0);
        EXPECT_EQ(step.text, menu->getCountdownLabel()->getString());
    }
    // At 60 units the label already reads 00:00, yet the stored start is still there; a later tick
    // clears it.
    EXPECT_NE(0, settings()->getIntegerForKey(VZMainUIMenu::kAdwareSecKey, 0)) << "held for one frame";

    UIManager::shareManager()->removeUIByID(VZMainUIMenu::kUiId);
    menu = openMenu();
    // The clock is set back from 60 units to 30. The new menu still shows 00:30, because the time
    // left is worked out from the stored start and not added up tick by tick.
    clockAtUnits(30);
    menu->tick(0);
    EXPECT_EQ("00:30", menu->getCountdownLabel()->getString()) << "a new menu goes on from the same start";
    clockAtUnits(70);
    // Two ticks are needed: the first may still hold 00:00 for its frame, and the second ends the
    // cool-down.
    menu->tick(0);
    menu->tick(0);
    EXPECT_TRUE(VZMainUIMenu::canLookAdware());
    EXPECT_FALSE(menu->getCountdownLabel()->isVisible());
    EXPECT_EQ(0, settings()->getIntegerForKey(VZMainUIMenu::kAdwareSecKey, -1));
    // A marker value: if a later tick wrote the end a second time, the 5 would turn back into 0.
    settings()->setIntegerForKey(VZMainUIMenu::kAdwareSecKey, 5);
    menu->tick(0);
    EXPECT_EQ(5, settings()->getIntegerForKey(VZMainUIMenu::kAdwareSecKey, -1)) << "the end is written once";
}

TEST_F(MainMenu, TheSignInButtonFollowsTheServerDateAndTheDaysLeft)
{
    VZMainUIMenu* menu = openMenu();
    ASSERT_NE(nullptr, menu);
    RedPointManager* badges = RedPointManager::shareManager();
    // The gift text has a leading field and then one entry per day, so two entries with two
    // claimed leave nothing to show. The button needs more than one day, a day left and a server
    // date. The badge rises to 2 when the last claim is from an earlier day than the server's; a
    // claim on the same day keeps the button but not the new badge.
    const struct {
        const char* name;
        const char* text;
        int claimed;
        const char* lastClaim;
        const char* serverDate;
        bool button;
        int badge;
    } cases[] = {
        {"one day only", "1;101,1", 0, "", "2026-03-08 10:00:00", false, 1},
        {"every day claimed", "1;101,1;102,1", 2, "2026-03-07", "2026-03-08 10:00:00", false, 1},
        {"claimed today", "1;101,1;102,1", 1, "2026-03-08", "2026-03-08 10:00:00", true, 1},
        {"claimed yesterday", "1;101,1;102,1", 1, "2026-03-07", "2026-03-08 10:00:00", true, 2},
        {"no server date", "1;101,1;102,1", 0, "", "", false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hub->setSevenGiftData(c.text);
        save->setSevenGiftIndex(c.claimed);
        save->setSevenGiftTime(c.lastClaim);
        // Put back to 1 before every query, so a 2 must come from the case at hand.
        badges->setRedPointStatus(18, 1);
        menu->querySevenGiftData(-504, c.serverDate);
        EXPECT_EQ(c.button, menu->getChildByTag(VZMainUIMenu::kSignInTag) != nullptr);
        EXPECT_EQ(c.badge, badges->getRedPointStatus(18));
    }
    hub->setSevenGiftData("1;101,1;102,1");
    save->setSevenGiftTime("2026-03-07");
    // The last case above left the menu without the button, so this query builds a new one, and
    // the dot has to be attached to it as a child.
    menu->querySevenGiftData(-504, "2026-03-08 10:00:00");
    ASSERT_NE(nullptr, menu->getChildByTag(VZMainUIMenu::kSignInTag));
    EXPECT_NE(nullptr, menu->getChildByTag(VZMainUIMenu::kSignInTag)->getChildByTag(VZMainUIMenu::kBadgeTag))
        << "the badge dot of the rebuilt button";
}

TEST_F(MainMenu, AnAdRewardIsPaidAtOnceCappedAndOnlyOnce)
{
    const std::string placement = AdSettings::rewardPlacementId();
    // The order matters: the second row repeats the id that the first has just been paid for. An
    // amount of 5000 is cut to the maximum, while a foreign placement, an amount of zero or less,
    // or a missing id pays nothing.
    const struct {
        const char* name;
        std::string placement;
        int amount;
        const char* rewardId;
        long long paid;
    } rewards[] = {
        {"the free-diamond placement", placement, 50, "r1", 50},
        {"the same reward again", placement, 50, "r1", 0},
        {"another placement", "9999999999999999", 50, "r2", 0},
        {"more than a reward pays", placement, 5000, "r3", VZAdRewardPayout::kMaxAmount},
        {"nothing", placement, 0, "r4", 0},
        {"less than nothing", placement, -5, "r5", 0},
        {"without an id", placement, 50, "", 0},
    };
    for (const auto& reward : rewards) {
        SCOPED_TRACE(reward.name);
        // Read anew for each row, because earlier rows have already raised the balance.
        const long long before = currency(2);
        VZAdRewardPayout::shared()->lumraAdsRewardEvent(reward.placement, reward.amount, "", reward.rewardId);
        EXPECT_EQ(before + reward.paid, currency(2));
    }
    EXPECT_TRUE(VZAdRewardPayout::shared()->isPaid("r1")) << "remembered across runs in the settings store";
    // A reward refused for its placement is not marked as paid.
    EXPECT_FALSE(VZAdRewardPayout::shared()->isPaid("r2"));
    const std::vector<std::string> shown = reminds();
    // Two rows paid something and each announced it; the refused ones stay silent.
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ(0u, shown.front().find(tr("获得"))) << shown.front();
}

namespace {

// A screen opened over the menu that claims every touch at the layout screens' priority.
class ClaimingScreen : public engine::Layer {
public:
    int began = 0;
    bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override
    {
        ++began;
        // Returning true claims the touch, which should keep it from the menu button underneath.
        return true;
    }
};

} // namespace

TEST_F(MainMenu, AScreenOpenedOverTheMenuTakesTheTapsOnTheMenusButtons)
{
    VZMainUIMenu* menu = openMenu();
    m_engine.step(2);
    auto* events = dynamic_cast<engine::ControlButton*>(menu->getChildByTag(2));
    ASSERT_NE(events, nullptr);
    ClaimingScreen* screen = new ClaimingScreen();
    screen->init();
    screen->autorelease();
    screen->setTouchPriority(1);
    screen->setTouchEnabled(true);
    m_engine.scene()->addChild(screen);

    tap(centreOf(events));
    m_engine.step(2);
    // Both checks are needed: the count proves that the tap landed, and the closed events screen
    // proves that it did not reach the button as well.
    EXPECT_EQ(screen->began, 1);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(308)) << "the events screen stays shut";
    screen->removeFromParent();
}
