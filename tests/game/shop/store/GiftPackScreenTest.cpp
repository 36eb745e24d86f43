/*
 * Drives the gift pack screen over a small pack list and checks which page shows, what it prints,
 * when buying starts and ends, and what closing does. All tests but the last set the bought state
 * with offer() before open(), because the first page shown follows from that state; the last one
 * writes its own list. openPageToShow takes a list index while openPageToGift takes a pack id, so
 * pack 5 is page 4.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/RedPointManager.h"
#include "game/data/ShopHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/store/GiftChargeLayer.h"

using shoptest::ShopTest;
using shoptest::tr;

namespace {

// List index: pack id 0, 2, 3, 4, 5, 9. A new player has no save row of hero 1001 (pack 0 hidden);
// pack 9's description has no reward field.
const char* const kPacks = R"json({"android": {"free": [
  {"id": "0", "image": "g0.png", "hero": "1001", "data": "0;p.hero1001;30;0:1001"},
  {"id": "2", "image": "g2.png", "name_key": "钻石礼包", "price_key": "99rmb", "data": "0;p.two;6;2:500"},
  {"id": "3", "image": "g3.png", "data": "0;p.three;6;1:100000"},
  {"id": "4", "image": "g4.png", "data": "0;p.four;12;4:100"},
  {"id": "5", "image": "g5.png", "data": "0;p.five;18;2:300"},
  {"id": "9", "image": "g9.png", "data": "0;p.nine;30"}
]}})json";

class GiftPackScreen : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        dataFile("data/gift.txt", kPacks);
        connectScreens({});
    }
    // The packs left on offer, by the bought mask of packs 2, 3, 4 and 9 and pack 5's mark.
    void offer(std::initializer_list<int> ids)
    {
        const std::vector<int> offered(ids);
        auto on = [&offered](int id) { return std::find(offered.begin(), offered.end(), id) != offered.end(); };
        // A set bit means bought, so a pack missing from ids gets its bit. Packs 2, 3 and 4 use
        // the values 1, 2 and 4, while pack 9 uses 1 << 9. offer({5}) therefore saves 1 + 2 + 4 +
        // 512 = 519.
        const int mask = (on(2) ? 0 : 1) + (on(3) ? 0 : 2) + (on(4) ? 0 : 4) + (on(9) ? 0 : 512);
        save->saveGiftChargeData(std::to_string(mask));
        // Pack 5 has no bit in the mask; its purchase is a user setting where 1 means bought. Both
        // stores are written on each call, so a second offer() fully replaces the first.
        engine::UserDefault::getInstance()->setIntegerForKey("SCLB", on(5) ? 0 : 1);
    }
    GiftChargeLayer* open()
    {
        UIManager::shareManager()->showUIById(GiftChargeLayer::kUiId, nullptr);
        return openScreen<GiftChargeLayer>(GiftChargeLayer::kUiId);
    }
    // Returns the index of the visible page, or -1 when none shows. The walk goes on after a hit
    // so that a second visible page fails the expectation.
    static int shownPage(GiftChargeLayer* layer)
    {
        int shown = -1;
        for (size_t i = 0; i < layer->getPages().size(); ++i) {
            if (layer->getPages()[i]->isVisible()) {
                EXPECT_EQ(-1, shown) << "exactly one page shows";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
    static void logIn()
    {
        InterfaceManager::loginSucc(true, R"({"token": "t", "unid": "u", "nick_name": "n"})");
    }
};

} // namespace

TEST_F(GiftPackScreen, OpensOnTheFirstPackOnOfferAndArrowsSkipToTheNextOneBothWays)
{
    offer({5});
    GiftChargeLayer* layer = open();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(4, shownPage(layer)) << "page 0 is hidden, the right step walks to pack 5";
    UIManager::shareManager()->removeUIByID(GiftChargeLayer::kUiId);

    offer({2, 3, 5});
    layer = open();
    EXPECT_EQ(1, layer->getCurrentPage());
    // Indices 1, 2 and 4 are on offer. A right step from 4 passes page 5 (bought) and page 0
    // (hidden) and wraps to 1; a left step from 1 passes the same two and lands on 4.
    const struct {
        int step;
        int page;
    } steps[] = {{1, 2}, {1, 4}, {1, 1}, {-1, 4}, {-1, 2}, {-1, 1}, {-1, 4}};
    for (const auto& step : steps) {
        EXPECT_TRUE(layer->nextView(step.step));
        EXPECT_EQ(step.page, shownPage(layer)) << step.step;
    }
    // Three kinds of refusal follow: id 4 is bought, index 0 is hidden and index 9 lies past the
    // six entries. Each must leave the current page unchanged.
    EXPECT_FALSE(layer->openPageToGift(4)) << "pack 4 is bought";
    EXPECT_EQ(4, layer->getCurrentPage());
    EXPECT_TRUE(layer->openPageToGift(2));
    EXPECT_EQ(1, shownPage(layer));
    EXPECT_FALSE(layer->openPageToShow(0));
    EXPECT_FALSE(layer->openPageToShow(9));
    EXPECT_EQ(1, layer->getCurrentPage());
}

TEST_F(GiftPackScreen, WithoutAPackOnOfferItClosesAtOnce)
{
    offer({});
    ::testing::internal::CaptureStderr();
    EXPECT_NE(nullptr, open()) << "the screen object is made";
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, log.find("===isViewToShow() false")) << log;
    EXPECT_NE(std::string::npos, log.find("======>initGiftView false")) << log;
    m_engine.step();
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(GiftChargeLayer::kUiId));
}

TEST_F(GiftPackScreen, APageShowsItsTitleAndThePriceItCharges)
{
    offer({2});
    GiftChargeLayer* layer = open();
    engine::Sprite* page = layer->getPages()[1];
    std::vector<std::string> texts;
    for (engine::Node* child : page->getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child)) {
            texts.push_back(label->getString());
        }
    }
    // The price is the third field of the data text, the 6 in 0;p.two;6;2:500.
    EXPECT_EQ((std::vector<std::string>{tr("钻石礼包"), tr("6rmb")}), texts) << "not the price key's 99rmb";
    EXPECT_EQ(tr("购买"), layer->getBuyCaption()->getString());
}

TEST_F(GiftPackScreen, BuyingLogsInFirstAndAnyPaymentAnswerEndsTheBuyingThatHoldsTheBackKey)
{
    offer({2, 9});
    GiftChargeLayer* layer = open();
    ::testing::internal::CaptureStderr();
    layer->onChargeBtn(nullptr, 0);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, log.find("InterfaceManager::gotoLogin(false)---GiftChargeLayer::onChargeBtn()")) << log;
    EXPECT_EQ(std::vector<std::string>{tr("正在尝试登录，请稍后。")}, reminds());
    EXPECT_FALSE(layer->getBuying());

    logIn();
    // Index 5 is pack 9, whose text stops after the price. Index 1, tried next, is pack 2, which
    // has a reward and does start the buying.
    layer->openPageToShow(5);
    layer->onChargeBtn(nullptr, 0);
    EXPECT_FALSE(layer->getBuying()) << "a description without rewards is not sold";
    layer->openPageToShow(1);
    layer->onChargeBtn(nullptr, 0);
    EXPECT_TRUE(layer->getBuying());
    EXPECT_FALSE(UIManager::shareManager()->supportAndroidBackUI());
    // The notification carries no result, so the screen ends the buying whether the payment worked
    // or not.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_PAY_NOTICE");
    EXPECT_FALSE(layer->getBuying()) << "a failed payment ends the buying too";
    EXPECT_TRUE(UIManager::shareManager()->supportAndroidBackUI());
}

TEST_F(GiftPackScreen, ClosingInAHeroTrialGoesBackToTheCityAndMarksTheBadgeSeen)
{
    int returned = 0;
    BattleHooks::shared().returnMainCity = [&returned] { ++returned; };
    offer({2});
    // The counter runs on across both rounds: 0 after the normal close, 1 after the close in a
    // trial.
    for (bool trial : {false, true}) {
        hub->setISTestHero(trial);
        open()->onClose(nullptr, 0);
        EXPECT_FALSE(UIManager::shareManager()->hasUIObject(GiftChargeLayer::kUiId));
        EXPECT_EQ(trial ? 1 : 0, returned);
        EXPECT_EQ(3, RedPointManager::shareManager()->getRedPointStatus(4));
    }
    hub->setISTestHero(false);
}

TEST_F(GiftPackScreen, TheBattleFindsAndOpensHeroPagesThroughTheShopHooks)
{
    dataFile("data/gift.txt", R"json({"android": {"free": [
      {"id": "2", "image": "g2.png", "data": "0;p.two;6;2:500"},
      {"id": "8", "image": "g8.png", "hero": "1004", "data": "0;p.eight;30;0:1004"}]}})json");
    ShopHooks& shop = ShopHooks::shared();
    // The result is a list index, not a pack id: hero 1004 belongs to pack 8, the second entry, so
    // the page is 1.
    const int page = shop.getHeroGiftByRoleId("1004");
    EXPECT_EQ(1, page);
    EXPECT_EQ(-1, shop.getHeroGiftByRoleId("1002")) << "an owned hero has no pack";
    UIObject* gifts = UIManager::shareManager()->showUIById(GiftChargeLayer::kUiId, nullptr);
    EXPECT_TRUE(shop.openPageToShow(gifts, page));
    EXPECT_EQ(page, openScreen<GiftChargeLayer>(GiftChargeLayer::kUiId)->getCurrentPage());
    EXPECT_FALSE(shop.openPageToShow(nullptr, page));
}
