/*
 * Plays the partner interstitial from the request that opens it to the tap that closes it, in a
 * fifteen-second rewarded form and a five-second form without a reward. The fixture connects the
 * UI and shop hooks, puts a flag behind the checkToShowAd hook and records the finish event. Tests
 * open the layer through startAdBuy or straight from the UI registry, move time by frames or a
 * direct tick, and compare currency, messages and watch count after the closing tap.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/widgets/Label.h"
#include "game/app/HookConnections.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/videos/OskraAdLayer.h"
#include "game/shop/videos/OskraAdLayerUI.h"
#include "tests/support/TappedAsSeen.h"

using shoptest::ShopTest;
using shoptest::tr;

namespace {

class PartnerAd : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        HookConnections::connectUI();
        HookConnections::connectShop();
        AppHooks::shared().checkToShowAd = [this] { return gateOpen; };
        m_finished = &watch("EVENT_OSKRA_AD_FINISH");
    }
    void TearDown() override
    {
        InterfaceManager::clearPlaceId();
        ShopTest::TearDown();
    }
    // Frames of 1/30 s with the registry's tick, as the root scene runs them.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            UIManager::shareManager()->tick(qvtest::HeadlessEngine::kFrame);
            m_engine.step();
        }
    }
    // Null when the layer is not registered. countdown() and closeButton() use the result
    // unchecked, so they may be called only while the layer is open.
    OskraAdLayer* ad()
    {
        auto* ui = dynamic_cast<OskraAdLayerUI*>(UIManager::shareManager()->getUIObject(OskraAdLayer::kUiId));
        return ui ? ui->getScreen() : nullptr;
    }
    // A visible label without text gives an empty string, as the rewarded form does during its
    // first second; "hidden" stands for an invisible or absent label.
    std::string countdown()
    {
        auto* label = dynamic_cast<engine::ui::Label*>(ad()->getRootWidget()->getChildByName("txt_time"));
        return label && label->isVisible() ? label->getStringValue() : "hidden";
    }
    engine::ui::Widget* closeButton()
    {
        return ad()->getRootWidget()->getChildByName("btn_close");
    }
    // Sends a real touch at the button's position instead of calling its handler, so a hidden
    // button can be shown to ignore it. Both halves carry id 1 and so belong to one touch.
    void tapClose()
    {
        const engine::Point at = closeButton()->getWorldPosition();
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->touchBegan(1, at);
        touches->touchEnded(1, at);
    }

    bool gateOpen = true;
    std::vector<std::string>* m_finished = nullptr;
};

} // namespace

TEST_F(PartnerAd, EveryFourthVideoBehindTheGateIsTheRewardedInterstitial)
{
    // With the gate open, 4 and 8 open the interstitial, while 3 and 9 are no multiples of four
    // and 0 is left out as well. A count of 4 behind a shut gate goes to the host.
    const struct {
        bool gate;
        int watched;
        bool interstitial;
    } cases[] = {{true, 0, false}, {true, 3, false}, {true, 4, true}, {false, 4, false}, {true, 8, true}, {true, 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.watched);
        gateOpen = c.gate;
        AdUIManager::sharedManager()->setAdWatchCount(c.watched);
        // The case before may have left "Shop" here, which would fail the empty id expected when
        // the interstitial takes the request.
        InterfaceManager::clearPlaceId();
        InterfaceManager::startAdBuy("Shop");
        EXPECT_EQ(c.interstitial, UIManager::shareManager()->hasUIObject(OskraAdLayer::kUiId));
        EXPECT_EQ(c.interstitial ? "" : "Shop", InterfaceManager::getPlaceId());
        if (c.interstitial) {
            EXPECT_EQ(15, ad()->getSeconds()) << "the rewarded form";
        }
        UIManager::shareManager()->removeUIByID(OskraAdLayer::kUiId);
    }
}

TEST_F(PartnerAd, TheRewardedFormCountsDownThenPaysTenDiamondsAndCountsAsAVideo)
{
    AdUIManager::sharedManager()->setAdWatchCount(4);
    InterfaceManager::startAdBuy("Shop");
    OskraAdLayer* shown = ad();
    ASSERT_NE(nullptr, shown);
    shown->retain();
    m_engine.step();
    EXPECT_EQ("", countdown());
    EXPECT_FALSE(closeButton()->isVisible());
    // 29 frames make 29/30 s, so the first second is still incomplete; the thirtieth frame turns
    // 15 into 14. The bare engine step above does not count.
    frames(29);
    EXPECT_EQ("", countdown());
    frames(1);
    EXPECT_EQ("14", countdown()) << "after one second";
    // 420 frames are 14 more seconds, from 14 to 0. The button is still hidden at 0 and appears
    // one second later, 16 seconds after the start.
    frames(14 * 30);
    EXPECT_EQ("0", countdown());
    tapClose();
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(OskraAdLayer::kUiId)) << "the hidden close button takes no touch";
    frames(30);
    EXPECT_EQ("hidden", countdown());
    EXPECT_TRUE(closeButton()->isVisible());
    EXPECT_TRUE(ad()->getMayClose());

    const long long diamonds = currency(2);
    tapClose();
    EXPECT_EQ(diamonds + 10, currency(2));
    EXPECT_EQ(std::vector<std::string>{tr("获得") + tr("钻石") + "x10"}, reminds());
    EXPECT_EQ(5, AdUIManager::sharedManager()->getAdWatchCount());
    EXPECT_EQ(1u, m_finished->size());
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(OskraAdLayer::kUiId));
    shown->release();

    InterfaceManager::startAdBuy("Shop");
    EXPECT_EQ("Shop", InterfaceManager::getPlaceId()) << "the fifth asks the host for a video again";
}

TEST_F(PartnerAd, TheShortFormClosesAfterFiveSecondsWithoutAReward)
{
    UIManager::shareManager()->showUIById(OskraAdLayer::kUiId, nullptr);
    OskraAdLayer::startOpenAd(1);
    ASSERT_EQ(5, ad()->getSeconds());
    m_engine.step();
    std::vector<std::string> shown;
    // Six seconds for a count of five: 0 stays visible for a whole second before the label is
    // hidden.
    for (int second = 0; second < 6; ++second) {
        frames(30);
        shown.push_back(countdown());
    }
    EXPECT_EQ((std::vector<std::string>{"4", "3", "2", "1", "0", "hidden"}), shown);
    const long long diamonds = currency(2);
    tapClose();
    EXPECT_EQ(diamonds, currency(2));
    EXPECT_EQ(0, AdUIManager::sharedManager()->getAdWatchCount());
    EXPECT_EQ(1u, m_finished->size());
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(OskraAdLayer::kUiId));
}

TEST_F(PartnerAd, ALongFrameAdvancesTheCountdownOneSecondOnly)
{
    UIManager::shareManager()->showUIById(OskraAdLayer::kUiId, nullptr);
    OskraAdLayer::startOpenAd(1);
    // One tick takes at most one second off, 5 to 4, and drops the other 1.5 s. Had they been
    // kept, the next 0.5 s would have made 2 s and lowered the count again.
    ad()->tick(2.5f);
    EXPECT_EQ(4, ad()->getSeconds());
    EXPECT_EQ("4", countdown());
    ad()->tick(0.5f);
    EXPECT_EQ(4, ad()->getSeconds()) << "the gathered time started again";
}

// The ten diamonds of the rewarded form are shown only when the save kept them; otherwise the
// player is told the save failed, and the interstitial still closes and counts.
TEST_F(PartnerAd, TheRewardIsShownOnlyWhenTheSaveKeepsIt)
{
    const struct {
        const char* name;
        bool refused;
    } cases[] = {{"the diamonds refused", true}, {"the diamonds kept", false}};
    // Both starting counts, 4 and 8, are multiples of four, so each case opens the interstitial;
    // carrying on from the 5 left by the first would not.
    int watched = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AdUIManager::sharedManager()->setAdWatchCount(watched);
        InterfaceManager::clearPlaceId();
        InterfaceManager::startAdBuy("Shop");
        ASSERT_NE(nullptr, ad());
        frames(17 * 30);
        ASSERT_TRUE(closeButton()->isVisible());
        const long long diamonds = currency(2);
        reminds();
        if (c.refused) {
            // SQLite aborts each UPDATE of virtualitem while this trigger exists, so the new
            // diamond amount cannot be written. It is dropped at the end of the case so that the
            // next one can save.
            ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(),
                                              "CREATE TRIGGER f BEFORE UPDATE ON virtualitem BEGIN SELECT RAISE(ABORT, "
                                              "'x'); END",
                                              nullptr, nullptr, nullptr));
        }
        ASSERT_TRUE(qvtest::tappedAsSeen(closeButton()));
        EXPECT_EQ(c.refused ? diamonds : diamonds + 10, currency(2));
        EXPECT_EQ(static_cast<double>(currency(2)), save->getVirNumber(2));
        EXPECT_EQ(std::vector<std::string>{c.refused ? tr("数据保存失败") : tr("获得") + tr("钻石") + "x10"}, reminds());
        EXPECT_FALSE(UIManager::shareManager()->hasUIObject(OskraAdLayer::kUiId));
        EXPECT_EQ(++watched, AdUIManager::sharedManager()->getAdWatchCount());
        if (c.refused) {
            ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), "DROP TRIGGER f", nullptr, nullptr, nullptr));
        }
        watched = 8;
    }
}
