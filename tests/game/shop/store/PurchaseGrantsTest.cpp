/*
 * Runs purchases through to the save along four routes: gift packs, the weekly pack, a festival
 * gift and gift codes. A test hands over a text of rewards, as a data file, a hub field or a
 * callback argument, calls the receiving method, and then compares balances, backpack counts and
 * reminder texts. A reward's id decides where it goes: to a currency, to the backpack, to the
 * heroes or nowhere. Reading reminds() also empties it, so a later read sees just the texts added
 * since. Balances carry over from step to step within a test.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/storage/UserDefault.h"
#include "game/data/hub/RoleData.h"
#include "game/shop/activities/ActivityLayer3.h"
#include "game/shop/store/GiftChargeLayerUI.h"
#include "game/shop/store/PurchaseGrants.h"
#include "game/shop/store/UIDiscountpacksUI.h"
#include "game/ui/screens/UIIdTable.h"

using shoptest::ShopTest;
using shoptest::tr;

namespace {

// In "data" the second field is the product id, and the rewards start at the fourth as id:count
// pairs. Id 0 is special: its right side is a hero id, not a count, so "0:1004" grants hero 1004.
// Pack 8 mixes currencies, an item, an unknown id and a hero, while pack 9 holds hero entries that
// must grant nothing.
const char* const kPacks = R"json({"android": {"free": [
  {"id": "8", "image": "g8.png", "hero": "1004", "data": "0;p.hero;30;2:500;101:3;4:10;9999:2;0:1004"},
  {"id": "9", "image": "g9.png", "data": "0;p.plain;6;1:300;0:1003;0:x"}
]}})json";

class PurchaseGrant : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        dataFile("data/gift.txt", kPacks);
    }
};

} // namespace

TEST_F(PurchaseGrant, APackWithoutItsScreenGrantsEachRewardByKindAndNamesItFromTheCatalogue)
{
    // The watch has to be in place before the grant, or the event posted for the new hero would
    // not be recorded.
    std::vector<std::string>& combat = watch("EVENT_COMBAT_CHANGE");
    const long long diamonds = currency(2);
    EXPECT_TRUE(GiftChargeLayer::receiverChargeNoUI("p.hero"));
    EXPECT_EQ(diamonds + 500, currency(2));
    EXPECT_EQ(3, backpack(101));
    EXPECT_EQ(10, currency(4)) << "crystals are a currency";
    EXPECT_EQ(0, backpack(4));
    EXPECT_EQ("1", owned("1004"));
    EXPECT_EQ("1004", hub->getTempRoleData()->getRoleID());
    // The comma separates entries and does not end them. Pack 8 has five entries and so four
    // commas, and the nameless 9999 leaves two of them side by side before the hero, who is shown
    // without a count.
    EXPECT_EQ(std::vector<std::string>{tr("获得") + " " + tr("钻石") + "*500," + tr("经验药水") + "*3," + tr("水晶") +
                                       "*10,," + tr("法师")},
              reminds())
        << "an item the table lacks keeps only its comma";
    EXPECT_EQ("1004", combat.back());
    // The bought packs are kept as bits numbered by pack id: pack 8 gives 1 << 8, which is 256.
    EXPECT_EQ("256", save->getGiftChargeData());

    // Counted after hero 1004 joined, so an equal count later proves that neither hero entry of
    // the second pack added anyone.
    const unsigned int players = save->getPlayers()->count();
    EXPECT_TRUE(GiftChargeLayer::receiverChargeNoUI("p.plain"));
    EXPECT_EQ(std::vector<std::string>{tr("获得") + " " + tr("金币") + "*300,,"}, reminds())
        << "an owned hero and a hero id that is no number grant nothing";
    EXPECT_EQ(players, save->getPlayers()->count());
    EXPECT_FALSE(GiftChargeLayer::receiverChargeNoUI("p.none"));
    EXPECT_TRUE(reminds().empty());
}

TEST_F(PurchaseGrant, ThePackOnItsOpenScreenIsGrantedReportedAndTheScreenCloses)
{
    // The creator has to be registered under the id before showUIById can build the screen.
    UIIdTable::setCreator(GiftChargeLayer::kUiId, &createWrapper<GiftChargeLayerUI>);
    UIObject* ui = UIManager::shareManager()->showUIById(GiftChargeLayer::kUiId, nullptr);
    GiftChargeLayer* screen = screenOf<GiftChargeLayer>(ui);
    ASSERT_NE(nullptr, screen);
    // A successful grant removes the screen from the manager, yet its buying flag is read
    // afterwards. The extra reference keeps the object alive until the release at the end.
    screen->retain();
    screen->setBuying(true);
    screen->setSourceId(1003);
    screen->receiverCharge("p.none");
    EXPECT_TRUE(screen->getBuying()) << "nothing granted, the purchase still runs";
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(GiftChargeLayer::kUiId));
    screen->receiverCharge("p.plain");
    EXPECT_FALSE(screen->getBuying());
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(GiftChargeLayer::kUiId));
    EXPECT_EQ(std::to_string(1 << 9), save->getGiftChargeData());
    screen->release();
}

TEST_F(PurchaseGrant, TheWeeklyPackGrantsItsRewardsByKindAndIsMarkedBought)
{
    // Here pairs are written with a comma, "2,500", and start at the third field. The last two
    // fields, a picture and a number, are not rewards.
    hub->setDiscountpacks("30;p.week;2,500;4,10;9999,1;101,2;http://pictures/x.png;7");
    const long long diamonds = currency(2);
    EXPECT_EQ("p.week", UIDiscountpacks::RemoveNoUi("", false));
    EXPECT_EQ(diamonds + 500, currency(2));
    EXPECT_EQ(10, currency(4)) << "crystals are a currency, not a backpack item";
    EXPECT_EQ(0, backpack(4));
    EXPECT_EQ(2, backpack(101));
    // Each named reward is followed by the mark "、", the last one included. Unlike in the gift
    // packs, the unknown 9999 leaves no trace in the text.
    EXPECT_EQ(std::vector<std::string>{tr("钻石") + "x500、" + tr("水晶") + "x10、" + tr("经验药水") + "x2、"}, reminds());
    EXPECT_EQ(1, engine::UserDefault::getInstance()->getIntegerForKey("Discountpacks", 0));

    hub->setDiscountpacks("30");
    EXPECT_EQ("", UIDiscountpacks::RemoveNoUi("", false)) << "a short text grants nothing";
    EXPECT_EQ(diamonds + 500, currency(2));

    hub->setDiscountpacks("30;p.week;2,5;u;8");
    UIIdTable::setCreator(UIDiscountpacks::kUiId, &createWrapper<UIDiscountpacksUI>);
    UIObject* ui = UIManager::shareManager()->showUIById(UIDiscountpacks::kUiId, nullptr);
    ASSERT_NE(nullptr, screenOf<UIDiscountpacks>(ui));
    // The same grant through the open screen adds 5 to the earlier 500, hence 505, and also closes
    // the screen.
    screenOf<UIDiscountpacks>(ui)->RemoveUi("", false);
    EXPECT_EQ(diamonds + 505, currency(2));
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(UIDiscountpacks::kUiId));
}

TEST_F(PurchaseGrant, TheFestivalGiftIsGrantedOncePerVersion)
{
    EXPECT_EQ(0, ActivityLayer3::receivechristmasGiftNoUI()) << "no festival gift offered";
    // The rewards are bare ids from the fourth field on, and each known one is granted once: one
    // item 101 and one diamond. Id 1203 is unknown and does not appear in the reminder.
    hub->setChristmasData("6;p.fest;36;101;2;1203");
    const long long diamonds = currency(2);
    EXPECT_EQ(1, ActivityLayer3::receivechristmasGiftNoUI());
    EXPECT_EQ(1, backpack(101));
    EXPECT_EQ(diamonds + 1, currency(2));
    EXPECT_EQ(std::vector<std::string>{tr("获得") + tr("经验药水") + "," + tr("钻石")}, reminds());
    EXPECT_EQ("1", saved("select isChristmasGift from user"));
    EXPECT_EQ(0, ActivityLayer3::receivechristmasGiftNoUI());
    EXPECT_EQ(1, backpack(101));
    // Two things change before the gift is granted again: the first field of the offer, from 6 to
    // 7, and the stored bought flag, which is cleared.
    hub->setChristmasData("7;p.fest;36;101;2");
    save->resetChristmasGiftData();
    EXPECT_EQ(1, ActivityLayer3::receivechristmasGiftNoUI()) << "a new version sells it again";
}

// The reminder text grows from entry to entry and is shown again when a later entry grants
// something. In the first case the empty entry and the zero count show nothing themselves, but
// each leaves its comma, so crystals follow three commas.
TEST_F(PurchaseGrant, GiftCodesGrantEachEntryByKindWithOneReminderPerEntry)
{
    const long long coins = currency(1);
    const struct {
        const char* name;
        bool ok;
        const char* data;
        const char* message;
        std::vector<std::string> reminds;
    } cases[] = {
        {"coins, an empty entry, a zero count and crystals", true, "1_100;;2_0;4_5", "",
         {tr("获得") + tr("金币") + "x100", tr("获得") + tr("金币") + "x100,,," + tr("水晶") + "x5"}},
        {"id 3 grants nothing", true, "3_10", "", {tr("获得")}},
        {"items, an unknown one and a negative count", true, "101_2;1203_3;2_-50", "",
         {tr("获得") + tr("经验药水") + "x2"}},
        {"a refused code", false, "", "Trade Failed", {"Trade Failed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseGrants::ckdCallBack(c.ok, c.data, c.message);
        EXPECT_EQ(c.reminds, reminds());
    }
    // The cases share one save, so these are sums over the whole loop: coins and crystals come
    // from the first case, the two items 101 from the third.
    EXPECT_EQ(coins + 100, currency(1));
    EXPECT_EQ(5, currency(4));
    EXPECT_EQ(2, backpack(101));
    EXPECT_EQ(0, backpack(1203));
}
