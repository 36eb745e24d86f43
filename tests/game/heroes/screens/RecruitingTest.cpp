// The recruiting screen (UI 212): its hero grid and remembered selection, buying for diamonds with
// the owned flag saved (or refused and refunded), the gift-pack branch, the analytics event, the
// trial and its refusal during co-op.
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/ShopHooks.h"
#include "game/heroes/screens/HeroPub.h"
#include "game/heroes/screens/HeroPubUI.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "tests/game/heroes/selection/HeroSelectionFixture.h"
#include "tests/support/OnlineSetting.h"
#include "tests/support/WorkerWait.h"
#include "tools/servers/AnalyticsServer.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

using herotest::tr;

// Starts each test with 1000 of currency 2, the diamonds, and replaces two shop hooks so that gift
// packs can be followed without a real shop page.
class Recruiting : public herotest::HeroSelectionTest {
protected:
    void SetUp() override
    {
        HeroSelectionTest::SetUp();
        ASSERT_TRUE(save->setVirNumber(2, 1000, true));
        ShopHooks& shop = ShopHooks::shared();
        // Hero 1005 alone has a gift pack, number 3; -1 stands for none and sends a purchase
        // without enough diamonds to the shortfall offer instead.
        shop.getHeroGiftByRoleId = [](const std::string& id) { return id == "1005" ? 3 : -1; };
        shop.openPageToShow = [this](UIObject*, int index) {
            m_giftPages.push_back(index);
            return true;
        };
    }

    // Shows the screen and returns it, or null when the UI has another type. An empty heroId skips
    // attachData, which leaves the remembered selection to decide; a given id overrides it. The
    // source is the screen number that the analytics event later reports as ui_id.
    HeroPub* open(const std::string& heroId = "", int source = 1)
    {
        auto* wrapper = dynamic_cast<HeroPubUI*>(ui()->showUIById(HeroPub::kUiId, nullptr));
        if (!wrapper) {
            return nullptr;
        }
        HeroPub* pub = wrapper->getScreen();
        if (!heroId.empty()) {
            pub->attachData(engine::String::create(heroId));
        }
        pub->setSourceId(source);
        m_engine.step(2);
        return pub;
    }

    // Calls the button's handler directly with a finished touch, so it works without a position on
    // the screen. Names other than btn_buy go to the trial handler.
    static void release(HeroPub* pub, const char* button)
    {
        engine::ui::Widget* widget = pub->getRootWidget()->seekWidgetByName(button);
        if (std::string(button) == "btn_buy") {
            pub->onClickBuy(widget, engine::ui::TOUCH_EVENT_ENDED);
        } else {
            pub->onClickTry(widget, engine::ui::TOUCH_EVENT_ENDED);
        }
    }

    // Plays the player's answer to the alert, UI 84: 1 confirms the purchase and 0 declines it.
    static void answerAlert(int value)
    {
        engine::NotificationCenter::getInstance()->postNotification("EVENT_ALERTUI_SURE", engine::Integer::create(value));
    }

    static bool shown(HeroPub* pub, const char* name) { return pub->getRootWidget()->seekWidgetByName(name)->isVisible(); }

    std::string owned(const std::string& heroId) const
    {
        return saved("select owen from role where roleid = '" + heroId + "'");
    }

    std::vector<int> m_giftPages;
};

TEST_F(Recruiting, TheGridListsTheHeroesAndRemembersTheSelection)
{
    HeroPub* pub = open();
    ASSERT_NE(pub, nullptr);
    EXPECT_EQ(pub->getHeroList(), (std::vector<std::string>{"1002", "1003", "1004", "1005", "1006"}));
    // Hero 1006 has no saved row: shown as coming, never selected by id.
    EXPECT_EQ(pub->getSelectedHero(), nullptr);
    EXPECT_EQ(pub->getItem("1006"), nullptr);
    EXPECT_EQ(pub->getItem("1004")->getChildByName("img_lock") != nullptr, true);
    EXPECT_EQ(pub->getItem("1002")->getChildByName("img_lock"), nullptr);

    pub->selectHero("1003");
    EXPECT_EQ(text(pub->getRootWidget(), "txt_name"), tr("弓手"));
    EXPECT_TRUE(shown(pub, "img_get"));
    EXPECT_FALSE(shown(pub, "btn_buy"));
    EXPECT_FALSE(shown(pub, "txt_money"));
    ui()->removeUIByID(HeroPub::kUiId);
    m_engine.step(2);

    // Opened without an id, the screen has to bring back 1003 from the selection made before it
    // was closed.
    pub = open();
    ASSERT_NE(pub->getSelectedHero(), nullptr);
    EXPECT_EQ(pub->getSelectedHero()->getRoleID(), "1003");
    pub = nullptr;
    ui()->removeUIByID(HeroPub::kUiId);
    m_engine.step(2);
    pub = open("1004", 1007);
    EXPECT_EQ(pub->getSelectedHero()->getRoleID(), "1004");
    EXPECT_EQ(text(pub->getRootWidget(), "txt_money"), "300");
    EXPECT_TRUE(shown(pub, "btn_buy"));
    EXPECT_FALSE(shown(pub, "img_get"));
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("HERO_SEL_ID_KEY"), "1004");
}

TEST_F(Recruiting, BuyingTakesTheDiamondsOnceAndOwnsTheHero)
{
    HeroPub* pub = open("1004");
    ASSERT_NE(pub, nullptr);
    release(pub, "btn_buy");
    ASSERT_TRUE(ui()->hasUIObject(84));
    answerAlert(0);
    EXPECT_EQ(save->getVirNumber(2), 1000);
    EXPECT_FALSE(save->getRoleDataByID("1004")->getISOwen());

    release(pub, "btn_buy");
    answerAlert(1);
    // A second confirmation must not charge again: 1000 - 300 leaves 700, where a double charge
    // would leave 400.
    answerAlert(1);
    EXPECT_EQ(save->getVirNumber(2), 700);
    EXPECT_EQ(owned("1004"), "1");
    EXPECT_NE(hub->getPlayerDataByID("1004"), nullptr);
    EXPECT_EQ(pub->getItem("1004")->getChildByName("img_lock"), nullptr);
    EXPECT_TRUE(shown(pub, "img_get"));
    EXPECT_EQ(toasts().back(), tr("购买") + tr("成功") + "!");
}

TEST_F(Recruiting, AnOwnedFlagTheSaveRefusesGivesTheDiamondsBack)
{
    HeroPub* pub = open("1004");
    ASSERT_NE(pub, nullptr);
    // The trigger aborts updates of the role table only, so the owned flag cannot be saved. The
    // diamonds must then be back at 1000, the flag in memory unset and the lock still on the hero.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(),
                                      "CREATE TRIGGER refuse_role BEFORE UPDATE ON role "
                                      "BEGIN SELECT RAISE(ABORT, 'full disk'); END",
                                      nullptr, nullptr, nullptr));
    release(pub, "btn_buy");
    answerAlert(1);
    EXPECT_EQ(save->getVirNumber(2), 1000);
    EXPECT_EQ(owned("1004"), "0");
    EXPECT_FALSE(save->getRoleDataByID("1004")->getISOwen());
    EXPECT_NE(pub->getItem("1004")->getChildByName("img_lock"), nullptr);
}

TEST_F(Recruiting, ShortDiamondsOpenTheHerosGiftPackOrTheShortfallOffer)
{
    ASSERT_TRUE(save->setVirNumber(2, 10, true));
    HeroPub* pub = open("1005");
    ASSERT_NE(pub, nullptr);
    release(pub, "btn_buy");
    // The gift pack comes before the alert: hero 1005 leads to page 3, and neither a confirmation
    // nor an offer appears.
    EXPECT_EQ(m_giftPages, (std::vector<int>{3}));
    EXPECT_TRUE(m_offers.empty());
    EXPECT_FALSE(ui()->hasUIObject(84));

    pub->selectHero("1004");
    release(pub, "btn_buy");
    // Still the one page from hero 1005: hero 1004 costs 300 and has no pack, so with 10 diamonds
    // in hand it opens the offer.
    EXPECT_EQ(m_giftPages.size(), 1u);
    ASSERT_EQ(m_offers.size(), 1u);
    EXPECT_EQ(m_offers[0].source, HeroPub::kUiId);
    EXPECT_FALSE(ui()->hasUIObject(84));
}

TEST_F(Recruiting, TheTrialPlaysTheHeroAloneExceptInCoop)
{
    HeroPub* pub = open("1004");
    ASSERT_NE(pub, nullptr);
    // Co-op is looked up when the button is released, so switching the flag between two presses on
    // the same screen is enough.
    m_coop = true;
    release(pub, "btn_try");
    EXPECT_TRUE(m_statuses.empty());
    EXPECT_EQ(toasts().back(), tr("蓝牙联机中，不能试玩!"));

    m_coop = false;
    release(pub, "btn_try");
    ASSERT_EQ(m_statuses.size(), 1u);
    EXPECT_EQ(m_statuses[0], kGameSceneStatusMission);
    EXPECT_TRUE(hub->getISTestHero());
    // The trial selects this hero alone and also hands it over as the temporary role data, though
    // it is not owned.
    EXPECT_EQ(hub->getSelectRoles(), (std::vector<std::string>{"1004"}));
    EXPECT_EQ(hub->getTempRoleData()->getRoleID(), "1004");
    EXPECT_EQ(hub->getCurrentMissionType(), 1);
}

TEST_F(Recruiting, AHeroBoughtElsewhereTurnsUpOwnedAndSelected)
{
    HeroPub* pub = open("1002");
    ASSERT_NE(pub, nullptr);
    // Plays a purchase made on another screen: the flag is set in memory, then the event carries
    // the hero's data. The open screen must move from 1002 to 1005.
    save->getRoleDataByID("1005")->setISOwen(true);
    engine::NotificationCenter::getInstance()->postNotification("EVENT_COMBAT_CHANGE", dictBuyHeroData("1005", nullptr));
    EXPECT_EQ(pub->getSelectedHero()->getRoleID(), "1005");
    EXPECT_EQ(pub->getItem("1005")->getChildByName("img_lock"), nullptr);
}

class RecruitingAnalytics : public Recruiting {
protected:
    void SetUp() override
    {
        Recruiting::SetUp();
        ASSERT_TRUE(m_server.start());
        qvtest::setOnlineSetting("app_event_url", m_server.url());
    }
    void TearDown() override
    {
        // The client stops while the server still exists: m_server is a member and is destroyed
        // only after TearDown has returned.
        engine::HttpClient::getInstance()->shutdown();
        Recruiting::TearDown();
    }

    qvserver::AnalyticsServer m_server;
};

TEST_F(RecruitingAnalytics, APurchaseSendsGamePubHeroWithTheSourceScreen)
{
    HeroPub* pub = open("1004", 1007);
    ASSERT_NE(pub, nullptr);
    release(pub, "btn_buy");
    answerAlert(1);
    std::string log;
    // The event travels over HTTP, so the engine is stepped until it turns up. Other events are
    // passed over, and if several match the last one is kept.
    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [&] {
        for (const qvserver::AnalyticsPost& post : m_server.posts()) {
            if (post.analysisLog.find("\"game_pub_hero\"") != std::string::npos) {
                log = post.analysisLog;
            }
        }
        return !log.empty();
    }));
    EXPECT_NE(log.find("\"game_pub_hero\""), std::string::npos) << log;
    // The log is compared as raw text, so the tab after the colon has to match too.
    EXPECT_NE(log.find("\"hero_id\":\t\"1004\""), std::string::npos) << log;
    EXPECT_NE(log.find("\"ui_id\":\t1007"), std::string::npos) << log;
    // Currency 2 and the 300 that hero 1004 costs.
    EXPECT_NE(log.find("2,300;"), std::string::npos) << log;
}

} // namespace
