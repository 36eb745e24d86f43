/*
 * Feeds the host's JSON answers about app offers to InterfaceManager and checks what the shared
 * holder and the offers screen make of them. The fixture builds these answers with picture
 * addresses on a server it starts itself, so downloads really run and can be counted or made to
 * fail. A list settles the holder once, while an open screen reacts to later lists too. A claim
 * takes two steps: claimReward announces it, then setFreeRewardGet pays out its answer. Since the
 * holder is shared, the order of answers within a test decides the outcome.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "game/app/HookConnections.h"
#include "game/common/FileHelpers.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/offers/FreeRewardLayer.h"
#include "game/shop/offers/FreeRewardResDown.h"
#include "tests/support/ImageServer.h"
#include "tests/support/WorkerWait.h"


using shoptest::ShopTest;
using shoptest::tr;

namespace {

using qvtest::readFileOrNone;

// The host's offers as the shop receives them, with pictures on a loopback image server
// (tests/support/ImageServer.h).
class AppOffers : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        connectScreens({"ui/FreeReward", "pack_android/items"});
        m_image = m_server.image();
        ASSERT_TRUE(m_server.start());
    }

    int hits(const std::string& path) { return m_server.hits(path); }
    // One offer of a list answer.
    std::string offer(const std::string& id, const std::string& icon, const std::string& banner,
                      const std::string& reward, bool done = false) const
    {
        // The texts go into the JSON unescaped, so an id, path or reward must hold no quote or
        // backslash.
        return "{\"reward_app_id\":\"" + id + "\",\"icon\":\"" + m_server.url(icon) + "\",\"banner\":\"" +
               m_server.url(banner) + "\",\"reward_data\":\"" + reward + "\",\"done_ack\":" +
               (done ? "true" : "false") + "}";
    }
    static std::string list(const std::vector<std::string>& offers)
    {
        // The comma is added only once data holds an entry: two offers give [a,b], none gives the
        // empty list [].
        std::string data;
        for (const std::string& entry : offers) {
            data += (data.empty() ? "" : ",") + entry;
        }
        return "{\"code\":1000,\"data\":[" + data + "]}";
    }
    static std::string claim(const std::string& reward)
    {
        return "{\"code\":1000,\"data\":{\"reward_data\":\"" + reward + "\"}}";
    }
    FreeRewardLayer* openOffers()
    {
        UIManager::shareManager()->showUIById(FreeRewardLayer::kUiId, nullptr);
        return screen();
    }
    static FreeRewardLayer* screen() { return openScreen<FreeRewardLayer>(FreeRewardLayer::kUiId); }
    // The holder has its list, with every picture arrived or failed.
    void holderLoaded(const std::string& answer)
    {
        // Pictures load over several frames, so the engine is stepped until the holder reports the
        // end. A failed expectation here is recorded but does not stop the calling test.
        InterfaceManager::setFreeRewardObjs(answer);
        EXPECT_TRUE(qvtest::stepUntilAnswered(m_engine, [] { return FreeRewardResDown::getInstance()->isLoadResEnd(); }));
    }
    // Needs the screen to be open, as the result of screen() is used without a check.
    engine::Node* rows() const { return screen()->getScrollView()->getContainer(); }
    std::string file(const std::string& name) const { return m_dir.path() + name; }

    qvtest::ImageServer m_server;
    std::string m_image;
};

} // namespace

TEST_F(AppOffers, TheHolderKeepsTheFirstListAndFindsItsPicturesUnderTheNamesTheyWereSavedAs)
{
    FreeRewardResDown* holder = FreeRewardResDown::getInstance();
    EXPECT_TRUE(holder->isShowFreeReward()) << "no answer yet";
    // The first offer has a .jpg address and one with a query string, to show how saved names are
    // derived. Both pictures of the second offer are meant to fail.
    const std::string first = list({offer("app.one", "/pics/icon1.jpg", "/pics/banner1.png?v=3", "1,100"),
                                    offer("app.two", "/missing/icon2.png", "/pics/bad2.png", "2,5")});
    holderLoaded(first);
    EXPECT_EQ(2u, holder->getOffers().size());
    // The saved name drops the query and ends in .png whatever the address said, while the bytes
    // stay exactly those the server sent.
    EXPECT_EQ(m_image, readFileOrNone(file("icon1.png")));
    EXPECT_EQ(m_image, readFileOrNone(file("banner1.png")));
    // Read isLoadRes as "still has to be loaded": false for a picture already on disk, true for
    // one that failed.
    EXPECT_FALSE(holder->isLoadRes(m_server.url("/pics/icon1.jpg"))) << "a .jpg address is found as icon1.png";
    EXPECT_FALSE(holder->isLoadRes(m_server.url("/pics/banner1.png?v=3")));
    EXPECT_TRUE(holder->isLoadRes(m_server.url("/missing/icon2.png"))) << "a failed picture is missing again";

    InterfaceManager::setFreeRewardObjs(list({}));
    // A few frames give anything the second answer might have started time to show up before the
    // checks.
    m_engine.step(3);
    EXPECT_EQ(2u, holder->getOffers().size()) << "later answers do not replace the first";
    EXPECT_TRUE(holder->isShowFreeReward());
    // One hit in all means that neither the second answer nor the lookups fetched the picture
    // again.
    EXPECT_EQ(1, hits("/pics/icon1.jpg"));
}

// Each case is a run of its own, so each first answer meets a fresh holder.
class FirstOfferAnswer : public AppOffers, public ::testing::WithParamInterface<const char*> {};

TEST_P(FirstOfferAnswer, WithoutOffersItHidesThemForTheRun)
{
    FreeRewardResDown* holder = FreeRewardResDown::getInstance();
    InterfaceManager::setFreeRewardObjs(GetParam());
    // An answer counts as received even if it carries an error code or cannot be parsed, which is
    // why a good list after it comes too late.
    EXPECT_TRUE(holder->isReceiveData());
    EXPECT_FALSE(holder->isShowFreeReward());
    InterfaceManager::setFreeRewardObjs(list({offer("app.one", "/pics/icon1.png", "/pics/banner1.png", "1,100")}));
    EXPECT_FALSE(holder->isShowFreeReward()) << "only the first answer counts";
    EXPECT_FALSE(FreeRewardLayer::isSHowFreeReward());
}

// The three ways to have no offers: success with an empty list, an error code, and text that is
// not JSON.
INSTANTIATE_TEST_SUITE_P(Answers, FirstOfferAnswer,
                         ::testing::Values("{\"code\":1000,\"data\":[]}", "{\"code\":1001,\"data\":[]}", "not json"));

TEST_F(AppOffers, TheListIsSizedByItsOffersAndItsRowsWaitForEveryPictureToArriveOrFail)
{
    // Uses up the holder's first answer, so the lists in the loop reach it as later ones and
    // matter to the screen alone.
    holderLoaded(list({offer("app.one", "/pics/icon1.jpg", "/pics/banner1.png", "1,100")}));
    struct Case {
        int offers;
        float height;
    };
    // Each row takes 132, with 396 as the least height: one offer and three offers (3 * 132) both
    // give 396, five give 660.
    for (const Case& row : {Case{1, 396}, Case{3, 396}, Case{5, 660}}) {
        SCOPED_TRACE(row.offers);
        FreeRewardLayer* layer = openOffers();
        ASSERT_NE(nullptr, layer);
        std::vector<std::string> offers;
        for (int i = 0; i < row.offers; ++i) {
            // The count is part of each name, as in i5_0.png, so a picture saved by an earlier
            // case cannot stand in for one this case has to wait for.
            const std::string n = std::to_string(row.offers) + "_" + std::to_string(i);
            // Row 0 is a finished offer with two rewards, row 1 has a missing icon and row 2 a bad
            // banner. The case with one offer therefore has no failing picture.
            offers.push_back(offer("app." + n, i == 1 ? "/missing/i" + n + ".png" : "/pics/i" + n + ".png",
                                   i == 2 ? "/pics/bad" + n + ".png" : "/pics/b" + n + ".png",
                                   i == 0 ? "1,100;101,2" : "2,30", i == 0));
        }
        InterfaceManager::setFreeRewardObjs(list(offers));
        EXPECT_FLOAT_EQ(row.height, layer->getContentHeight());
        // Five offers give 396 - 660 = -264, and up to three give 0.
        EXPECT_FLOAT_EQ(396 - row.height, layer->getScrollView()->getContentOffset().y) << "the list shows its top";
        EXPECT_TRUE(rows()->getChildren().empty()) << "no row before the pictures";
        EXPECT_TRUE(qvtest::stepUntilAnswered(m_engine, [&] {
            // The condition ticks the UI manager itself before looking, so the screen gets its
            // updates while the engine is being stepped.
            UIManager::shareManager()->tick(qvtest::HeadlessEngine::kFrame);
            return !rows()->getChildren().empty();
        }));
        ASSERT_EQ(static_cast<size_t>(row.offers), rows()->getChildren().size()) << "failed pictures hold up nothing";
        for (int i = 0; i < row.offers; ++i) {
            engine::Node* cell = rows()->getChildByTag(i);
            ASSERT_NE(nullptr, cell);
            EXPECT_FLOAT_EQ(345, cell->getPositionX());
            // Rows are placed by their centres from the top down: with five offers row 0 is at 660
            // - 66 = 594 and row 4 at 66.
            EXPECT_FLOAT_EQ(row.height - 66 - 132 * i, cell->getPositionY());
            int pictures = 0;
            std::vector<float> rewardHeights;
            for (engine::Node* child : cell->getChildren()) {
                // Z order tells the parts of a row apart: sprites up to 2 are its pictures,
                // children at 5 its rewards.
                pictures += child->getZOrder() <= 2 && dynamic_cast<engine::Sprite*>(child) ? 1 : 0;
                if (child->getZOrder() == 5) {
                    rewardHeights.push_back(child->getPositionY());
                }
            }
            EXPECT_EQ(2, pictures) << "icon and banner, or the placeholder, in row " << i;
            // Two rewards are stacked at 42 and 15, a single one sits between them at 25.
            const std::vector<float> expected = i == 0 ? std::vector<float>{42, 15} : std::vector<float>{25};
            EXPECT_EQ(expected, rewardHeights);
            // The button carries the same tag as its row, so the index finds first the cell and
            // then the button inside it.
            auto* button = dynamic_cast<engine::ControlButton*>(cell->getChildByTag(i));
            ASSERT_NE(nullptr, button);
            EXPECT_EQ(tr(i == 0 ? "领取" : "立即下载"), button->getTitleForState(engine::ControlStateNormal));
        }
        UIManager::shareManager()->removeUIByID(FreeRewardLayer::kUiId);
    }
}

TEST_F(AppOffers, EachClaimIsGrantedOnceWithTheItemNamesWhetherTheScreenIsOpenOrNot)
{
    const long long coins = currency(1);
    InterfaceManager::setFreeRewardGet(claim("1,100"));
    EXPECT_EQ(coins, currency(1)) << "an answer without a claim sent grants nothing";

    FreeRewardResDown::getInstance()->claimReward("app.one");
    InterfaceManager::setFreeRewardGet(claim("1,100;101,2"));
    EXPECT_EQ(coins + 100, currency(1));
    EXPECT_EQ(2, backpack(101));
    EXPECT_EQ(std::vector<std::string>{tr("获得") + tr("金币") + "x100;" + tr("经验药水") + "x2"}, reminds());
    InterfaceManager::setFreeRewardGet(claim("1,100;101,2"));
    EXPECT_EQ(coins + 100, currency(1)) << "a repeated answer grants nothing";
    EXPECT_TRUE(reminds().empty());

    ASSERT_NE(nullptr, openOffers());
    FreeRewardResDown::getInstance()->claimReward("app.two");
    const long long arena = currency(6);
    const long long diamonds = currency(2);
    // Of the seven entries only "6,7" pays out. The others still leave their separators, hence six
    // semicolons after x7 in the reminder.
    InterfaceManager::setFreeRewardGet(claim("6,7;7,10;2,-5;2,99999999;4,abc;101,0;999,1"));
    EXPECT_EQ(arena + 7, currency(6));
    EXPECT_EQ(diamonds, currency(2)) << "negative and huge amounts are refused";
    EXPECT_EQ(2, backpack(101));
    EXPECT_EQ(std::vector<std::string>{tr("获得") + tr("竞技币") + "x7;;;;;;"}, reminds())
        << "each currency is named; unknown ids and refused amounts add nothing";

    FreeRewardResDown::getInstance()->claimReward("app.three");
    // The error answer uses up the pending claim as well, so the good answer that follows finds
    // nothing to pay.
    InterfaceManager::setFreeRewardGet("{\"code\":1001,\"data\":{}}");
    EXPECT_EQ(std::vector<std::string>{tr("领取失败")}, reminds());
    InterfaceManager::setFreeRewardGet(claim("6,7"));
    EXPECT_EQ(arena + 7, currency(6)) << "a refused claim is answered";
}

TEST_F(AppOffers, AClickAnswerClosesTheScreenOrSaysTheStorePageFailed)
{
    ASSERT_NE(nullptr, openOffers());
    InterfaceManager::FreeRewardClickCallBack(false);
    EXPECT_EQ(std::vector<std::string>{tr("跳转失败")}, reminds());
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(FreeRewardLayer::kUiId));
    InterfaceManager::FreeRewardClickCallBack(true);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(FreeRewardLayer::kUiId));

    ASSERT_NE(nullptr, openOffers());
    // The returned list is a reference that fills as events are posted, so it has to be taken
    // before the answer that posts.
    std::vector<std::string>& removed = watch("EVENT_MAINUIBTN_REMOVE");
    InterfaceManager::setFreeRewardObjs(list({}));
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(FreeRewardLayer::kUiId)) << "an empty list closes it";
    EXPECT_EQ(std::vector<std::string>{"激励下载"}, removed);
    // The empty list closed the screen but does not keep it from being opened again by its id.
    ASSERT_NE(nullptr, openOffers());
    InterfaceManager::setFreeRewardObjs("{\"code\":1001}");
    EXPECT_EQ(std::vector<std::string>{tr("联网加载数据错误，请稍后重试！")}, reminds());
}
