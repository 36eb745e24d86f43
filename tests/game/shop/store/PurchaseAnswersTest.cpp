// Hostile and broken payment and gift-code answers of the host: forged, repeated, or arriving
// while the save cannot keep them. Each case checks the currencies in memory and in the save, the
// purchase record and what the player was told.
#include "tests/game/shop/ShopFixture.h"

#include "engine/storage/UserDefault.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TouchGroup.h"
#include "game/app/HookConnections.h"
#include "game/common/StringUtils.h"
#include "game/host/GiftCodeRequests.h"
#include "game/host/InterfaceManager.h"
#include "game/host/PurchaseLedger.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/videos/FreeVideoReward.h"
#include "game/shop/store/OwedPurchases.h"
#include "game/shop/store/GiftChargeLayer.h"
#include "game/shop/store/PurchaseGrants.h"
#include "game/shop/store/UIDiscountpacks.h"
#include "game/shop/ShopGrant.h"

using shoptest::ShopTest;
using shoptest::tr;

namespace {

const char* const kCoinProduct = "com.kv.skarveltmorkel.200000";
const char* const kCoinPayload = "1_200000";
const int kCoinCount = 200000;
const char* const kOwedText = "购买的物品暂时无法发放，稍后会自动补发";

const char* const kAds = R"json({
  "ad_place_ment": [
    {"name": "Shop", "show_time": "5", "reward_type": "1", "reward_index": "1", "ad_ui_id": "1", "enable": "1"}
  ],
  "ad_ui": [{"id": "1", "res_image": "ui/FreeReward/ad_btn_video.png;ui/FreeReward/ad_btn_video_p.png",
             "res_txt": ""}],
  "ad_reward_1": [{"award_data": "4:20"}]
})json";

const char* const kPacks = R"json({"android": {"free": [
  {"id": "8", "image": "g8.png", "hero": "1004", "data": "0;p.hero;30;2:500;101:3;0:1004"}
]}})json";

class PurchaseAnswers : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        dataFile("data/ad.txt", kAds, true);
        dataFile("data/gift.txt", kPacks);
        HookConnections::connectUI();
        HookConnections::connectHost();
        HookConnections::connectShop();
    }
    void TearDown() override
    {
        InterfaceManager::clearPlaceId();
        ShopTest::TearDown();
    }

    static PurchaseLedger* ledger() { return PurchaseLedger::sharedManager(); }
    static size_t owed() { return OwedPurchases::load().size(); }

    // Coins in memory and in the save, which must agree.
    long long coins()
    {
        EXPECT_EQ(static_cast<long long>(save->getVirNumber(1)), currency(1)) << "memory and save disagree";
        return currency(1);
    }

    void exec(const std::string& sql) const
    {
        ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), sql.c_str(), nullptr, nullptr, nullptr)) << sql;
    }
    // Every later write of that kind on the table fails, as on a full disk.
    void failWrites(const std::string& table, const std::string& kind) const
    {
        exec("CREATE TRIGGER fail_" + table + "_" + kind + " BEFORE " + kind + " ON " + table +
             " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }

    static void pay(const std::string& product, const std::string& payload, int type = 1)
    {
        InterfaceManager::payCallBack(true, product, payload, 6, type);
    }
};

} // namespace

// Ten video answers naming the 200,000-coin product (or a pack) grant no product: a video that
// waits is paid its placement's own reward (20 crystals) once, and nothing else is paid.
TEST_F(PurchaseAnswers, AVideoAnswerPaysOnlyTheWaitingPlacementOnceAndNeverAProduct)
{
    hub->setDiscountpacks("30;p.week;2,500;http://pictures/x.png;7");
    engine::ui::TouchGroup* group = engine::ui::TouchGroup::create();
    m_engine.scene()->addChild(group, 5);
    AdUIManager* ads = AdUIManager::sharedManager();
    ASSERT_NE(nullptr, ads->createUIButton("Shop", group->getRootWidget(), engine::Point(300, 200), 7));
    const struct {
        const char* name;
        const char* product;
        const char* payload;
        bool videoWaits;
    } cases[] = {
        {"the coin product, no video waiting", kCoinProduct, kCoinPayload, false},
        {"the coin product, a video waiting", kCoinProduct, kCoinPayload, true},
        {"the weekly pack's payload", "p.week", "223", true},
        {"a gift pack's product", "p.hero", "0_0", true},
        {"what the host sends for a video", "", "", true},
    };
    int paidVideos = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long long before = coins();
        const long long diamonds = currency(2);
        if (c.videoWaits) {
            ads->watchAgain();
            ++paidVideos;
        }
        for (int i = 0; i < 10; ++i) {
            pay(c.product, c.payload, PurchaseGrants::kPayRewardedVideo);
        }
        UIManager::shareManager()->removeUIByID(FreeVideoReward::kUiId);
        EXPECT_EQ(before, coins());
        EXPECT_EQ(diamonds, currency(2));
        EXPECT_EQ(20 * paidVideos, currency(4)) << "the placement's reward, once per video";
        EXPECT_EQ(paidVideos, std::atoi(saved("select column2 from ad where column1='Shop'").c_str()));
        EXPECT_EQ(0, backpack(101));
        EXPECT_EQ("", save->getGiftChargeData()) << "no pack marked bought";
        EXPECT_EQ(0, engine::UserDefault::getInstance()->getIntegerForKey("Discountpacks", 0));
        EXPECT_EQ("", InterfaceManager::getPlaceId());
    }
}

// A store answer grants only for a purchase that waits, once per purchase.
TEST_F(PurchaseAnswers, AStoreAnswerGrantsOnlyAPurchaseThatWaitsAndOnlyOnce)
{
    const struct {
        const char* name;
        int started;
        bool failedFirst;
        int answers;
        int granted;
    } cases[] = {
        {"no purchase started, ten answers", 0, false, 10, 0},
        {"one purchase answered twice", 1, false, 2, 1},
        {"two purchases answered three times", 2, false, 3, 2},
        {"a failed answer ends its purchase", 1, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long long before = coins();
        for (int i = 0; i < c.started; ++i) {
            ASSERT_TRUE(ledger()->expect(kCoinProduct, kCoinPayload));
        }
        if (c.failedFirst) {
            InterfaceManager::payCallBack(false, kCoinProduct, kCoinPayload, 6, 1);
        }
        for (int i = 0; i < c.answers; ++i) {
            pay(kCoinProduct, kCoinPayload);
        }
        EXPECT_EQ(before + c.granted * kCoinCount, coins());
        EXPECT_EQ(0, ledger()->waiting(kCoinProduct, kCoinPayload));
        EXPECT_EQ(0u, owed());
    }
    EXPECT_EQ(QV_START_COINS + 3 * kCoinCount, coins());
}

// While the save cannot read or write the purchase, a paid answer is neither granted nor dropped:
// it is owed, the player is told, and it is granted once the save works again. A replay delivered
// meanwhile is owed too, but only one purchase waits, so only one is granted.
TEST_F(PurchaseAnswers, AnAnswerTheSaveCannotKeepIsOwedAndGrantedOnceItCan)
{
    const struct {
        const char* name;
        std::string fault;
        std::string repair;
    } cases[] = {
        {"the coins cannot be written", "CREATE TRIGGER f BEFORE UPDATE ON virtualitem BEGIN SELECT RAISE(ABORT, 'x'); END",
         "DROP TRIGGER f"},
        {"the purchase cannot be taken", "CREATE TRIGGER f BEFORE DELETE ON pay_pending BEGIN SELECT RAISE(ABORT, 'x'); END",
         "DROP TRIGGER f"},
        {"the purchase count cannot be written",
         "CREATE TRIGGER f BEFORE UPDATE ON user BEGIN SELECT RAISE(ABORT, 'x'); END", "DROP TRIGGER f"},
        {"the purchase record cannot be read", "ALTER TABLE pay_pending RENAME TO pay_pending_away",
         "ALTER TABLE pay_pending_away RENAME TO pay_pending"},
        {"the save turned read-only", "PRAGMA query_only = ON", "PRAGMA query_only = OFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long long before = coins();
        const std::string counted = save->getChargeCountData();
        ASSERT_TRUE(ledger()->expect(kCoinProduct, kCoinPayload));
        reminds();
        exec(c.fault);
        pay(kCoinProduct, kCoinPayload);
        pay(kCoinProduct, kCoinPayload);
        EXPECT_EQ(before, coins());
        EXPECT_EQ(counted, save->getChargeCountData());
        EXPECT_EQ(2u, owed());
        EXPECT_EQ(tr(kOwedText), reminds().back());
        exec(c.repair);
        EXPECT_EQ(1, ledger()->waiting(kCoinProduct, kCoinPayload)) << "the purchase still waits";

        PurchaseGrants::grantOwed();
        EXPECT_EQ(before + kCoinCount, coins());
        EXPECT_EQ(0, ledger()->waiting(kCoinProduct, kCoinPayload));
        EXPECT_EQ(0u, owed());
        EXPECT_EQ(tr("获得") + " " + getFormateNumString(kCoinCount) + ShopGrant::itemName(1), reminds().back());
        pay(kCoinProduct, kCoinPayload);
        EXPECT_EQ(before + kCoinCount, coins()) << "a later replay grants nothing";
    }
}

// A pack whose grant fails half-way (its item cannot be written after its diamonds were) leaves
// nothing of it: neither the diamonds nor the hero in memory or in the save, and the purchase
// waits; once the save takes it, the whole pack is granted once.
TEST_F(PurchaseAnswers, AGrantThatFailsHalfWayLeavesNothingOfIt)
{
    const long long diamonds = currency(2);
    const unsigned int players = save->getPlayers()->count();
    const int recharged = save->getRechareTotal0();
    ASSERT_TRUE(ledger()->expect("p.hero", "0_0"));
    failWrites("backpack", "INSERT");
    pay("p.hero", "0_0");
    EXPECT_EQ(diamonds, currency(2));
    EXPECT_EQ(static_cast<double>(diamonds), save->getVirNumber(2));
    EXPECT_EQ("0", owned("1004"));
    EXPECT_FALSE(save->getRoleDataByID("1004")->getISOwen());
    EXPECT_EQ(players, save->getPlayers()->count());
    EXPECT_EQ("", save->getGiftChargeData());
    EXPECT_EQ("", saved("select GiftChargeData from user"));
    EXPECT_EQ(recharged, save->getRechareTotal0());
    EXPECT_EQ(1, ledger()->waiting("p.hero", "0_0"));
    EXPECT_EQ(1u, owed());
    EXPECT_EQ(tr(kOwedText), reminds().back());

    exec("DROP TRIGGER fail_backpack_INSERT");
    PurchaseGrants::grantOwed();
    EXPECT_EQ(diamonds + 500, currency(2));
    EXPECT_EQ(3, backpack(101));
    EXPECT_EQ("1", owned("1004"));
    EXPECT_EQ(players + 1, save->getPlayers()->count());
    EXPECT_EQ(std::to_string(1 << 8), save->getGiftChargeData());
    EXPECT_EQ(recharged + 6, save->getRechareTotal0());
    EXPECT_EQ(0, ledger()->waiting("p.hero", "0_0"));
    EXPECT_EQ(0u, owed());
}

// A pack (the weekly pack or a gift pack, its screen closed or open) one of whose rewards the save
// does not keep fails as a whole: nothing of it stays in memory or in the save, the purchase
// waits, the answer is owed and the player is told only that (no prize is shown, the screen stays
// open, the weekly pack is not marked bought). Once the save takes it, it is granted once.
TEST_F(PurchaseAnswers, APackWhoseRewardTheSaveRefusesIsOwedAndShowsNoPrize)
{
    hub->setDiscountpacks("30;p.week;2,500;101,2;u;7");
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const struct {
        const char* name;
        const char* product;
        const char* payload;
        int uiId;
        bool screenOpen;
        const char* table;
        std::vector<std::string> kinds;
        int items;
        const char* hero;
    } cases[] = {
        {"the weekly pack's diamonds", "p.week", "223", UIDiscountpacks::kUiId, false, "virtualitem", {"UPDATE"}, 2, "0"},
        {"the weekly pack's item, its screen open", "p.week", "223", UIDiscountpacks::kUiId, true, "backpack",
         {"INSERT", "UPDATE"}, 2, "0"},
        {"a gift pack's diamonds", "p.hero", "0_0", GiftChargeLayer::kUiId, false, "virtualitem", {"UPDATE"}, 3, "1"},
        {"a gift pack's item, its screen open", "p.hero", "0_0", GiftChargeLayer::kUiId, true, "backpack", {"INSERT", "UPDATE"}, 3,
         "1"},
        {"a gift pack's hero, its screen open", "p.hero", "0_0", GiftChargeLayer::kUiId, true, "role", {"UPDATE"}, 3,
         "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const long long diamonds = currency(2);
        const int items = backpack(101);
        settings->setIntegerForKey("Discountpacks", 0);
        if (c.screenOpen) {
            ASSERT_NE(nullptr, UIManager::shareManager()->showUIById(c.uiId, nullptr));
        }
        ASSERT_TRUE(ledger()->expect(c.product, c.payload));
        reminds();
        for (const std::string& kind : c.kinds) {
            failWrites(c.table, kind);
        }
        pay(c.product, c.payload);
        EXPECT_EQ(diamonds, currency(2));
        EXPECT_EQ(static_cast<double>(diamonds), save->getVirNumber(2));
        EXPECT_EQ(items, backpack(101));
        EXPECT_EQ("0", owned("1004"));
        EXPECT_FALSE(save->getRoleDataByID("1004")->getISOwen());
        EXPECT_EQ("", saved("select GiftChargeData from user"));
        EXPECT_EQ(0, settings->getIntegerForKey("Discountpacks", 0)) << "the weekly pack is not marked bought";
        EXPECT_EQ(1, ledger()->waiting(c.product, c.payload));
        EXPECT_EQ(1u, owed());
        EXPECT_EQ(std::vector<std::string>{tr(kOwedText)}, reminds()) << "no prize is shown";
        EXPECT_EQ(c.screenOpen, UIManager::shareManager()->hasUIObject(c.uiId));

        for (const std::string& kind : c.kinds) {
            exec(std::string("DROP TRIGGER fail_") + c.table + "_" + kind);
        }
        PurchaseGrants::grantOwed();
        EXPECT_EQ(diamonds + 500, currency(2));
        EXPECT_EQ(items + c.items, backpack(101));
        EXPECT_EQ(c.hero, owned("1004"));
        EXPECT_EQ(0, ledger()->waiting(c.product, c.payload));
        EXPECT_EQ(0u, owed());
        EXPECT_FALSE(UIManager::shareManager()->hasUIObject(c.uiId)) << "the kept grant closes the screen";
        pay(c.product, c.payload);
        EXPECT_EQ(diamonds + 500, currency(2)) << "a replay grants nothing";

        exec("UPDATE role SET owen = '0' WHERE roleid = '1004'");
        save->getRoleDataByID("1004")->setISOwen(false);
        ASSERT_TRUE(save->saveGiftChargeData(""));
    }
}

// A paid answer whose payload the catalogue refuses has not used up its purchase: it stays owed.
TEST_F(PurchaseAnswers, ARefusedPayloadStaysOwed)
{
    const long long before = coins();
    ASSERT_TRUE(ledger()->expect(kCoinProduct, "1_999"));
    pay(kCoinProduct, "1_999");
    PurchaseGrants::grantOwed();
    EXPECT_EQ(before, coins());
    EXPECT_EQ(1, ledger()->waiting(kCoinProduct, "1_999"));
    EXPECT_EQ(1u, owed());
}

// A purchase the save cannot note as waiting is refused (gotoPay then starts nothing, the JVM test
// PurchaseAnswers shows it); once the save takes writes again the record is made, even when its
// table could not be made at the first use.
TEST_F(PurchaseAnswers, APurchaseTheSaveCannotNoteIsRefusedUntilItCan)
{
    exec("PRAGMA query_only = ON");
    EXPECT_FALSE(ledger()->expect(kCoinProduct, kCoinPayload));
    EXPECT_EQ(PurchaseLedger::kUnreadable, ledger()->waiting(kCoinProduct, kCoinPayload));
    exec("PRAGMA query_only = OFF");
    EXPECT_TRUE(ledger()->expect(kCoinProduct, kCoinPayload));
    EXPECT_EQ(1, ledger()->waiting(kCoinProduct, kCoinPayload));
}

// A gift-code answer counts only for a code that was sent and not answered yet, and a count that
// would carry a currency past its ceiling (or does not fit an int) is refused.
TEST_F(PurchaseAnswers, AGiftCodeAnswerCountsOnlyForASentCodeAndWithinTheCeiling)
{
    const struct {
        const char* name;
        long long coinsBefore;
        int codesSent;
        std::vector<std::string> answers;
        long long coinsAfter;
    } cases[] = {
        {"an answer nobody asked for", 1000, 0, {"1_100"}, 1000},
        {"one code answered twice", 1000, 1, {"1_100", "1_100"}, 1100},
        {"the largest int", 1000, 1, {"1_2147483647"}, 1000},
        {"a count beyond an int", 1000, 1, {"1_99999999999"}, 1000},
        {"a count that would pass the ceiling", UserData::kVirCeiling - 50, 1, {"1_100"}, UserData::kVirCeiling - 50},
        {"a count up to the ceiling", UserData::kVirCeiling - 50, 1, {"1_50"}, UserData::kVirCeiling},
        {"two codes, the second entry refused", 1000, 2, {"1_100;1_2000000000", "1_5"}, 1105},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(save->setVirNumber(1, c.coinsBefore, true));
        for (int i = 0; i < c.codesSent; ++i) {
            GiftCodeRequests::sent();
        }
        for (const std::string& answer : c.answers) {
            InterfaceManager::ckdCallBack(true, answer, "");
        }
        EXPECT_EQ(c.coinsAfter, coins());
        EXPECT_EQ(0, GiftCodeRequests::waiting());
    }
}
