/*
 * Follows a hero trial from its end to the offer that may sell the hero. tryHero stores the tried
 * hero in the shared data, the battle is then won or lost, and the answer travels as a
 * notification. One test plays a whole trial, the parameterised one opens the offer directly and
 * varies balance, answer and save, and the last three cover the endings that bring no such offer.
 * The gift pack hook is shared as well and decides whether a pack takes the offer's place.
 */
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Layer.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/ShopHooks.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "game/heroes/selection/VZBuyRoleAlertPresenter.h"
#include "game/heroes/selection/VZBuyRoleAlertView.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/battle/MissionRun.h"

#include <sqlite3.h>

namespace {

using battletest::MissionRun;

// A hero trial: a hero the player does not own, played alone in the trial mission; after a won
// trial the hero is offered for diamonds.
class TrialOffer : public MissionRun {
protected:
    void SetUp() override
    {
        MissionRun::SetUp();
    }

    void TearDown() override
    {
        // ShopHooks outlives the test, so the hook is left answering -1, which means no pack for
        // any hero.
        ShopHooks::shared().getHeroGiftByRoleId = [](const std::string&) { return -1; };
    }

    // What the recruiting screen's try button stores before the trial.
    static void tryHero(const std::string& heroId)
    {
        // Called before enter, these values turn the battle into the trial's own mission; called
        // after it, they affect only how the running battle ends.
        data()->setTempRoleData(save()->getRoleDataByID(heroId));
        data()->setTempBuyRoleInfoData(RoleInfoData::create()->getRoleInfoItemData(heroId));
        data()->setISTestHero(true);
    }

    static void answer(int value)
    {
        // Sent to whoever is listening, so a second call shows whether an offer is still waiting
        // for its answer.
        engine::NotificationCenter::getInstance()->postNotification("EVENT_ALERTUI_SURE", engine::Integer::create(value));
    }

    static bool ownedInSave(const std::string& heroId)
    {
        // Asks the database itself and not the flag in memory, so a purchase that was never
        // written does not count as owned.
        RoleData* row = save()->getRoleDataByID(heroId);
        return row->getSqlResult("owen", row->rowCondition()) == "1";
    }

    static long long diamonds() { return static_cast<long long>(save()->getVirNumber(2)); }

    static VZBuyRoleAlertView* alert() { return screenOf<VZBuyRoleAlertView>(ui()->getUIObject(VZBuyRoleAlertView::kUiId)); }
};

TEST_F(TrialOffer, AWonTrialOffersTheHeroAndBuyingItGrantsItAndGoesHome)
{
    // Hero 1004 has a gift pack in the sample, and that pack would open instead of the diamond
    // offer.
    ShopHooks::shared().getHeroGiftByRoleId = [](const std::string&) { return -1; };
    tryHero("1004");
    // Mission 101 is asked for, yet the stored trial leads to 4001, as the next check shows.
    ASSERT_TRUE(enter(1, "101", {"1004"}));
    EXPECT_EQ(VZMission::currentMission()->getMissionID(), "4001") << "the trial's own mission";
    // A result equal to the limit would mean that the trial was still running after 9000 frames.
    ASSERT_LT(playAuto(9000), 9000) << m_pilot.script().text() << world();
    EXPECT_EQ(VZResultManager::shareManager()->getResultState(), 0) << "a trial has no settlement";
    ASSERT_NE(alert(), nullptr);
    VZBuyRoleAlertPresenter* offer = alert()->getPresenter();
    EXPECT_EQ(offer->getRoleID(), "1004");
    EXPECT_EQ(offer->getpalyType(), 1) << "the alert that follows a trial";
    EXPECT_FALSE(alert()->getBtnPlay()->isVisible()) << "no second try";
    EXPECT_FALSE(alert()->getLabTitle()->isVisible()) << "the price question stands in its place";
    EXPECT_EQ(alert()->getLabSure()->getString(), VZLanguage::share()->getString("确定"));
    EXPECT_EQ(alert()->getLabCancle()->getString(), VZLanguage::share()->getString("取消"));

    // The hero costs 300, so a balance of 1000 leaves 700.
    ASSERT_TRUE(save()->setVirNumber(2, 1000, true));
    int bought = 0;
    engine::String* watcher = engine::String::create("watcher");
    engine::NotificationCenter::getInstance()->addObserver(
        watcher,
        [&bought](engine::Ref* object) {
            const auto* details = dynamic_cast<engine::Dictionary*>(object);
            // Counts only a notification that carries a dictionary naming hero 1004; with any
            // other object the cast gives null and nothing is added.
            bought += details && details->valueForKey("hero")->getString() == "1004" ? 1 : 0;
        },
        "EVENT_COMBAT_CHANGE", nullptr);
    offer->onSure(nullptr, engine::ControlEventTouchUpInside);
    EXPECT_FALSE(ui()->hasUIObject(VZBuyRoleAlertView::kUiId));
    EXPECT_EQ(diamonds(), 700);
    EXPECT_TRUE(ownedInSave("1004"));
    EXPECT_NE(data()->getPlayerDataByID("1004"), nullptr);
    EXPECT_EQ(bought, 1) << "the hero screens hear of the purchase";
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusCity);
    // The balance of 700 would cover a second purchase, so an offer still listening would show as
    // 400.
    answer(1);
    EXPECT_EQ(diamonds(), 700) << "the offer answers once";
    // The observer holds a reference to the local counter and must be gone before the test
    // returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(watcher);
}

// The offer's answer on a running battle: 1 buys, 0 declines; the diamonds are checked and the
// save must take the hero, else the diamonds come back.
struct Purchase {
    const char* name;
    long long diamonds;
    int answer;
    // Makes the database reject the write that would mark the hero as owned.
    bool saveRefuses;
    long long diamondsAfter;
    bool owned;
};

// Lets GoogleTest print the row's name in its messages in place of the raw bytes of the struct.
void PrintTo(const Purchase& row, std::ostream* out)
{
    *out << row.name;
}

class TrialPurchase : public TrialOffer, public ::testing::WithParamInterface<Purchase> {};

TEST_P(TrialPurchase, ChargesOnlyForAHeroTheSaveKeeps)
{
    const Purchase& row = GetParam();
    ASSERT_TRUE(enter(1, "101", {"1002"}));
    // Stored after enter, so the battle stays the ordinary mission 101 and showBuyRole finds the
    // hero to offer.
    tryHero("1004");
    ASSERT_TRUE(save()->setVirNumber(2, row.diamonds, true));
    if (row.saveRefuses) {
        // The trigger aborts an update that sets owen to '1', so the purchase fails in the
        // database itself and the charge has to be undone.
        ASSERT_EQ(sqlite3_exec(save()->getUserInfoDB(),
                      "CREATE TRIGGER refuse BEFORE UPDATE ON role WHEN NEW.owen = '1' "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                      nullptr, nullptr, nullptr),
            SQLITE_OK);
    }
    battle()->showBuyRole();
    EXPECT_TRUE(ui()->hasUIObject(84));
    answer(row.answer);
    EXPECT_EQ(diamonds(), row.diamondsAfter);
    // The row in the database, the player's hero list and the flag in memory must agree; a refused
    // save may leave none of them saying owned.
    EXPECT_EQ(ownedInSave("1004"), row.owned);
    EXPECT_EQ(data()->getPlayerDataByID("1004") != nullptr, row.owned);
    EXPECT_EQ(save()->getRoleDataByID("1004")->getISOwen(), row.owned);
    EXPECT_EQ(root()->isStatusChanged(), row.owned) << "back to the city only after a purchase";
    // Back to 1000 whatever the row did, so even after the row with 299 a second purchase would be
    // affordable and would show as 700.
    ASSERT_TRUE(save()->setVirNumber(2, 1000, true));
    answer(1);
    EXPECT_EQ(diamonds(), 1000) << "the offer answers once";
}

// The price is 300: 299 is one short and stays untouched, 1000 becomes 700, and with the refusing
// save the 300 come back to make 1000. The names become parts of the test names, so they must
// differ and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Trial, TrialPurchase,
    ::testing::Values(Purchase{"Bought", 1000, 1, false, 700, true}, Purchase{"TooFewDiamonds", 299, 1, false, 299, false},
        Purchase{"Declined", 1000, 0, false, 1000, false}, Purchase{"SaveRefuses", 1000, 1, true, 1000, false}),
    [](const ::testing::TestParamInfo<Purchase>& info) { return std::string(info.param.name); });

TEST_F(TrialOffer, AHeroAGiftPackSellsOpensThatPackInstead)
{
    ASSERT_TRUE(enter(1, "101", {"1002"}));
    tryHero("1004");
    // The hook is left as the set-up has it, and this makes sure that there is a pack to open at
    // all.
    ASSERT_GE(ShopHooks::shared().getHeroGiftByRoleId("1004"), 0) << "the sample's pack of hero 1004";
    battle()->onDelayMissionWin(0);
    ASSERT_TRUE(ui()->hasUIObject(210));
    // The pack's screen carries the number of the hero it was opened for.
    EXPECT_EQ(screenOf<engine::Layer>(ui()->getUIObject(210))->getSourceId(), 1004);
    EXPECT_FALSE(ui()->hasUIObject(84));
}

TEST_F(TrialOffer, AnExchangeHeroIsNotOfferedAndTheTrialEndsInTheCity)
{
    ASSERT_TRUE(enter(1, "101", {"1002"}));
    tryHero("1005");
    battle()->onDelayMissionWin(0);
    EXPECT_FALSE(ui()->hasUIObject(84));
    EXPECT_EQ(root()->getCurrentStatus(), kGameSceneStatusCity);
}

TEST_F(TrialOffer, ALostTrialOpensThePauseScreen)
{
    ASSERT_TRUE(enter(1, "101", {"1002"}));
    tryHero("1004");
    // The failure handler is called directly, and the result state stays 0 as it does after a won
    // trial.
    battle()->onDelayMissionFailed(0);
    EXPECT_TRUE(ui()->hasUIObject(80));
    EXPECT_EQ(VZResultManager::shareManager()->getResultState(), 0);
}

} // namespace
