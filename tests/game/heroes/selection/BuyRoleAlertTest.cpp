// The buy-or-try alert (UI 84): buying an unowned hero from the hero selection, the refund when the
// save refuses the owned flag, trying a hero, and the answers the alert posts to its openers.
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "game/heroes/selection/VZBuyRoleAlertPresenter.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "tests/game/heroes/selection/HeroSelectionFixture.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

using herotest::tr;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Buys, tries and refuses hero 1004 by pressing the alert's own buttons, then compares the
// database, the in-memory save, the selection and the posts. SetUp fills the wallet and records
// two notifications: hero announcements that carry a payload, and the alert's yes or no. offerMage
// goes through the selection screen, so a hero cell is there to act on the answer. openAfterTrial
// shows the alert alone, so those tests see just the answer and the way back to the city.
class BuyRoleAlert : public herotest::HeroSelectionTest {
protected:
    void SetUp() override
    {
        HeroSelectionTest::SetUp();
        // The tests count from this balance: 1000 less the price of 300 leaves 700, and a refund
        // must bring back 1000.
        ASSERT_TRUE(save->setVirNumber(2, 1000, true));
        // Heroes recomputing their combat power post the same name without a payload.
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener,
            [this](engine::Ref* object) {
                // A post without a payload hands over null, for which the cast gives null too, so
                // it is not counted as an announcement.
                if (auto* payload = dynamic_cast<engine::Dictionary*>(object)) {
                    m_payloads.push_back(payload);
                }
            },
            "EVENT_COMBAT_CHANGE", nullptr);
        // The answers arrive as an Integer, 1 for yes and 0 for no, and are kept in order so that
        // a test can also prove that none was posted.
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener,
            [this](engine::Ref* object) { m_answers.push_back(static_cast<engine::Integer*>(object)->getValue()); },
            "EVENT_ALERTUI_SURE", nullptr);
    }

    // The story selection with the line-up saved, and the alert for hero 1004 (300 diamonds).
    void offerMage(const std::string& lineUp)
    {
        // The line-up must be in the save before the screen opens, since openSelection loads it
        // from there into the hub.
        saveLineUp(1, lineUp);
        openSelection(1, "101");
        tapHero("1004");
        m_engine.step(10);
        // A fatal assertion leaves just this helper, not the test that called it.
        ASSERT_NE(alert(), nullptr);
    }

    // Asks the database and not the loaded hero data, so a flag changed in memory alone does not
    // pass: "1" is owned, "0" is not.
    std::string owned(const std::string& heroId) const
    {
        return saved("select owen from role where roleid = '" + heroId + "'");
    }

    // The table holds the amount multiplied by QV_VIR_MASK, so the division gives the plain number
    // to set beside getVirNumber.
    long long savedDiamonds() const
    {
        return std::stoll(saved("select num from virtualitem where itemid = '2'")) / QV_VIR_MASK;
    }

    // The alert as the battle opens it after a won trial.
    VZBuyRoleAlertView* openAfterTrial(int playType)
    {
        ui()->showUIById(84, nullptr);
        m_engine.step(10);
        // The presenter is reached through the open view, so the play type and the hero can be set
        // only after the alert is shown.
        alert()->getPresenter()->setpalyType(playType);
        alert()->getPresenter()->setRoleID("1004");
        return alert();
    }

    // Bare pointers: the vector retains nothing, and the payloads belong to whoever posted them.
    std::vector<engine::Dictionary*> m_payloads;
    std::vector<int> m_answers;
};

TEST_F(BuyRoleAlert, AHeroBoughtForDiamondsIsOwnedSavedSelectedAndAnnounced)
{
    offerMage("1002");
    VZBuyRoleAlertView* view = alert();
    EXPECT_FALSE(view->getLabTitle()->isVisible());
    EXPECT_EQ(view->getLabSure()->getString(), tr("购买"));
    EXPECT_EQ(view->getLabCancle()->getString(), tr("返回"));
    // The question is a child found by its tag, and its text is the joined text of the labels
    // inside it: words, price, words, hero's name.
    ASSERT_NE(view->getChildByTag(999), nullptr);
    EXPECT_EQ(labelsIn(view->getChildByTag(999)), tr("是否花费") + "300 " + tr("购买") + tr("法师") + "?");
    EXPECT_EQ(hub->getTempRoleData()->getRoleID(), "1004");
    EXPECT_EQ(hub->getTempBuyRoleInfoData()->getID(), "1004");

    // Sure posts the answer 1 and closes the alert; the purchase itself is the work of the
    // listening hero cell.
    press(view->getBtnSure());
    EXPECT_EQ(m_answers, (std::vector<int>{1}));
    EXPECT_FALSE(ui()->hasUIObject(84));
    EXPECT_EQ(owned("1004"), "1");
    EXPECT_EQ(owned("1005"), "0");
    EXPECT_NE(hub->getPlayerDataByID("1004"), nullptr);
    // Memory and database are checked apart, as either could miss the payment: 1000 - 300 = 700 in
    // both.
    EXPECT_EQ(save->getVirNumber(2), 700);
    EXPECT_EQ(savedDiamonds(), 700);
    ASSERT_EQ(m_payloads.size(), 1u);
    engine::Dictionary* payload = m_payloads[0];
    EXPECT_EQ(static_cast<engine::String*>(payload->objectForKey("hero"))->getString(), "1004");
    // The payload names the buying cell's presenter as its poster; a purchase made elsewhere
    // carries nullptr there.
    EXPECT_EQ(payload->objectForKey("post_obj"), cell("1004")->getPresenter());
    // The mission takes two heroes and one was chosen, so the bought hero fills the free place
    // behind 1002.
    EXPECT_EQ(selection(), (Entries{{"1002", "1002"}, {"1004", "1004"}}));
    EXPECT_TRUE(cell("1004")->getSprSelected()->isVisible());
    EXPECT_FALSE(cell("1004")->getLblBuyTip()->isVisible());
    EXPECT_EQ(toasts().back(), tr("购买") + tr("成功") + "!");

    // The cell stopped listening: another answer buys nothing more.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_ALERTUI_SURE", engine::Integer::create(1));
    // A cell still listening would have paid again and left 400.
    EXPECT_EQ(save->getVirNumber(2), 700);
}

TEST_F(BuyRoleAlert, WithAFullLineUpTheBoughtHeroIsOwnedButNotSelected)
{
    // Two heroes already fill the mission's two places, so the purchase must succeed without
    // touching the selection.
    offerMage("1002;1003");
    press(alert()->getBtnSure());
    EXPECT_EQ(owned("1004"), "1");
    EXPECT_EQ(selection(), (Entries{{"1002", "1002"}, {"1003", "1003"}}));
}

TEST_F(BuyRoleAlert, TooFewDiamondsOfferTheTopUpAndBuyNothing)
{
    // 100 is below the price of 300, so the press on sure has to end in the top-up offer with the
    // wallet unchanged.
    ASSERT_TRUE(save->setVirNumber(2, 100, true));
    offerMage("1002");
    press(alert()->getBtnSure());
    ASSERT_EQ(m_offers.size(), 1u);
    EXPECT_EQ(m_offers[0].source, 11);
    // The currency is the same item id 2 under which the diamonds are saved.
    EXPECT_EQ(m_offers[0].currency, 2);
    EXPECT_EQ(owned("1004"), "0");
    EXPECT_EQ(save->getVirNumber(2), 100);
    EXPECT_TRUE(m_payloads.empty());
}

TEST_F(BuyRoleAlert, AnOwnedFlagTheSaveRefusesGivesTheDiamondsBack)
{
    offerMage("1002");
    // The trigger aborts updates of the role table only. The diamonds live in virtualitem, so they
    // can still be taken and given back while the owned flag fails.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(),
                                      "CREATE TRIGGER refuse_role BEFORE UPDATE ON role "
                                      "BEGIN SELECT RAISE(ABORT, 'full disk'); END",
                                      nullptr, nullptr, nullptr));
    press(alert()->getBtnSure());
    EXPECT_EQ(owned("1004"), "0");
    // The loaded hero must be unowned as well, or the screen would show him as bought until the
    // next load.
    EXPECT_FALSE(save->getRoleDataByID("1004")->getISOwen());
    EXPECT_EQ(hub->getPlayerDataByID("1004"), nullptr);
    EXPECT_EQ(save->getVirNumber(2), 1000);
    // The refund has to reach the database too: 1000 - 300 + 300 = 1000.
    EXPECT_EQ(savedDiamonds(), 1000);
    EXPECT_TRUE(m_payloads.empty());
    EXPECT_EQ(selection(), (Entries{{"1002", "1002"}}));
    EXPECT_EQ(toasts().back(), tr("购买失败"));
}

// A double-quoted word names a column when one of that name exists: the hero's row is chosen by its
// id as a quoted text, so a column named like the id changes nothing.
TEST_F(BuyRoleAlert, TheOwnedFlagGoesToTheHerosRowEvenBesideAColumnNamedLikeHisId)
{
    offerMage("1002");
    // With the id in double quotes, the condition would compare roleid with this new column, which
    // is NULL in the existing rows. No row would match, and the paid hero would stay unowned.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), "ALTER TABLE role ADD COLUMN \"1004\" TEXT", nullptr,
                                      nullptr, nullptr));
    press(alert()->getBtnSure());
    EXPECT_EQ(owned("1004"), "1");
    // The three are 1002 and 1003, owned from the start, and 1004, so no other row was flagged by
    // the same update.
    EXPECT_EQ(saved("select count(*) from role where owen = '1'"), "3");
}

TEST_F(BuyRoleAlert, AHeroBoughtElsewhereTurnsUpOwnedAndSelected)
{
    saveLineUp(1, "1002");
    openSelection(1, "101");
    // Owning the hero directly bypasses the cell, so only the post on the next line can tell the
    // open screen about it.
    ASSERT_TRUE(hub->ownHero(save->getRoleDataByID("1004")));
    engine::NotificationCenter::getInstance()->postNotification("EVENT_COMBAT_CHANGE", dictBuyHeroData("1004", nullptr));
    EXPECT_FALSE(cell("1004")->getLblBuyTip()->isVisible());
    EXPECT_EQ(selection(), (Entries{{"1002", "1002"}, {"1004", "1004"}}));
}

TEST_F(BuyRoleAlert, TryingAHeroStartsTheTrialWithOnlyHim)
{
    offerMage("1002");
    press(alert()->getBtnPlay());
    EXPECT_EQ(m_statuses, (std::vector<EnumGameSceneStatus>{kGameSceneStatusMission}));
    EXPECT_TRUE(hub->getISTestHero());
    // The trial replaces the battle line-up: 1002 was saved and selected, yet only 1004 goes in.
    EXPECT_EQ(hub->getSelectRoles(), (std::vector<std::string>{"1004"}));
    EXPECT_EQ(hub->getTempRoleData(), save->getRoleDataByID("1004"));
    EXPECT_EQ(hub->getTempBuyRoleInfoData()->getID(), "1004");
    EXPECT_EQ(hub->getCurrentMissionType(), 1);
    EXPECT_TRUE(ui()->hasUIObject(84));
    // Trying posts no answer, because a yes would make the waiting cell buy the hero.
    EXPECT_TRUE(m_answers.empty());
}

TEST_F(BuyRoleAlert, TryWithoutAKnownHeroStartsNothing)
{
    for (const char* hero : {"", "9999"}) {
        SCOPED_TRACE(hero);
        VZBuyRoleAlertView* view = openAfterTrial(0);
        // Replaces the valid 1004 that openAfterTrial has just set, first with an empty id and
        // then with one that no hero has.
        view->getPresenter()->setRoleID(hero);
        press(view->getBtnPlay());
        EXPECT_TRUE(m_statuses.empty());
        EXPECT_FALSE(hub->getISTestHero());
        ui()->removeUIByID(84);
        m_engine.step();
    }
}

TEST_F(BuyRoleAlert, NoTrialDuringACoopGame)
{
    offerMage("1002");
    // The co-op state is read through a hook at the moment of the press, so it can be switched on
    // after the alert has opened.
    m_coop = true;
    press(alert()->getBtnPlay());
    EXPECT_TRUE(m_statuses.empty());
    EXPECT_FALSE(hub->getISTestHero());
    EXPECT_TRUE(ui()->hasUIObject(84));
    EXPECT_EQ(toasts().back(), tr("蓝牙联机中，不能试玩!"));
}

// One way of refusing: the button, the play type and the co-op state, then the expected returns to
// the city for this player and for the peer. For example, {false, 1, true, 1, 1} cancels after a
// co-op trial and sends both home.
struct AnswerCase {
    bool viaClose;
    int playType;
    bool coop;
    int cityReturns;
    int peerReturns;
};

// Close answers like cancel; after a trial (play type 1) both leave the battle, and a co-op host
// (the desktop host answers that it is one) sends the peer home too.
TEST_F(BuyRoleAlert, CancelAndCloseAnswerNoAndAfterATrialLeaveTheBattle)
{
    const AnswerCase cases[] = {
        {false, 0, false, 0, 0}, {true, 0, false, 0, 0}, {false, 1, false, 1, 0},
        {true, 1, false, 1, 0},  {false, 1, true, 1, 1},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.viaClose << c.playType << c.coop);
        // The rounds share one fixture, so the records start afresh; otherwise the second round
        // would see two answers.
        m_answers.clear();
        m_cityReturns = 0;
        m_peerReturns = 0;
        m_coop = c.coop;
        VZBuyRoleAlertView* view = openAfterTrial(c.playType);
        press(c.viaClose ? view->getBtnClose() : view->getBtnCancle());
        EXPECT_EQ(m_answers, (std::vector<int>{0}));
        EXPECT_FALSE(ui()->hasUIObject(84));
        EXPECT_EQ(m_cityReturns, c.cityReturns);
        EXPECT_EQ(m_peerReturns, c.peerReturns);
        m_engine.step();
    }
}

// The counterpart of cancel and close: with the same play type 1 the alert closes and answers, but
// nobody is sent back to the city.
TEST_F(BuyRoleAlert, SureAfterATrialAnswersYesAndStaysInTheBattle)
{
    VZBuyRoleAlertView* view = openAfterTrial(1);
    press(view->getBtnSure());
    EXPECT_EQ(m_answers, (std::vector<int>{1}));
    EXPECT_FALSE(ui()->hasUIObject(84));
    EXPECT_EQ(m_cityReturns, 0);
}

TEST_F(BuyRoleAlert, TheTowersAndTheEndModeOfferNoTrial)
{
    for (const int type : {1, 3, 5, 6, 7}) {
        SCOPED_TRACE(type);
        // The type is set before the alert opens, as the button's visibility is checked right
        // after opening with nothing to refresh it.
        hub->setCurrentMissionType(type);
        VZBuyRoleAlertView* view = openAfterTrial(0);
        // Types 3, 5 and 6 hide the try button and its caption; 1 and 7 keep both.
        const bool trial = type != 3 && type != 5 && type != 6;
        EXPECT_EQ(view->getBtnPlay()->isVisible(), trial);
        EXPECT_EQ(view->getLabPlay()->isVisible(), trial);
        ui()->removeUIByID(84);
        m_engine.step();
    }
}

// The alert claims every touch: a press on the hero list under it reaches no hero.
TEST_F(BuyRoleAlert, WhileTheAlertIsUpTheListUnderItTakesNoTouch)
{
    offerMage("1002");
    // Watching starts after the mage was tapped, so only posts caused by the covered press are
    // recorded.
    watch("EVENT_SELECT_HERO");
    // press would fail here, because it demands that the touch reaches the node; this one sends
    // the touch wherever the alert may cover the cell.
    blindPress(cell("1003")->getBtnRole());
    EXPECT_TRUE(m_posts.empty());
    EXPECT_EQ(selection(), (Entries{{"1002", "1002"}}));
    EXPECT_TRUE(ui()->hasUIObject(84));
}

} // namespace
