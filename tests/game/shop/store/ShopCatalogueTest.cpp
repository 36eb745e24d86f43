/*
 * Checks how the recharge text becomes categories, items, product ids and prices, and how the
 * price list sent by the store is kept. The text is written before a test asks for the shared
 * NewShopData, and the broken-text test replaces it at that same point. Items come back by
 * category, and the sale check then looks a product id up among the categories on sale.
 */
#include "tests/game/shop/ShopFixture.h"

#include "game/shop/store/NewShopData.h"

#include <cstdlib>

using shoptest::ShopTest;

namespace {

// "num" is item id and count, and a price is a currency id and an amount. The five diamond items
// cover the id rules: no product id, an empty one, an own one, and two items whose "num" or price
// lacks its second half.
const char* const kCatalogue = R"json({
  "btn_key": [{"btn_name": "钻石", "key": "diamond", "rotation": "0;1;2;3;4;5"},
              {"btn_name": "活动", "key": "event", "rotation": "0;0;0;0;0;0"}],
  "recharge_pid": {"android": {"free": "com.kv.skarveltmorkel.%d"}},
  "diamond": [
    {"itemId": 2, "num": "2;1000", "ext": "0;0;0", "title": "1000钻石", "price(KRW)": "-1;20", "price(rmb)": "-1;30"},
    {"itemId": 2, "num": "2;200", "productId": "", "ext": "0;0;0", "price(KRW)": "-1;4", "price(rmb)": "-1;6"},
    {"itemId": 2, "num": "2;5000", "productId": "own.id", "price(KRW)": "-1;90", "price(rmb)": "-1;128"},
    {"itemId": 2, "num": "2", "price(KRW)": "-1;4", "price(rmb)": "-1;6"},
    {"itemId": 2, "num": "2;10", "price(KRW)": "-1", "price(rmb)": "-1;6"}
  ],
  "coin": [{"itemId": 1, "num": "1;50000", "price(KRW)": "2;100", "price(rmb)": "4;60"}],
  "event": [{"itemId": 4, "num": "4;50", "productId": "event.only", "price(KRW)": "-1;2", "price(rmb)": "-1;3"}]
})json";

class ShopCatalogue : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        dataFile("data/recharge.txt", kCatalogue);
    }
    // Keeps the catalogue's order, so one comparison shows both the ids and which items were
    // dropped.
    std::vector<std::string> productIds(const std::string& category)
    {
        std::vector<std::string> ids;
        for (const ShopItemData& item : NewShopData::sharedManager()->getShopItemData(category)) {
            ids.push_back(item.productId);
        }
        return ids;
    }
};

} // namespace

// The count fills the %d of the format: "2;1000" gives an id ending in 1000. An empty "productId"
// counts as none, so the second item gets the id ending in 200.
TEST_F(ShopCatalogue, ProductIdsFollowTheFormatUnlessAnItemNamesItsOwn)
{
    NewShopData* shop = NewShopData::sharedManager();
    ASSERT_EQ(2u, shop->getBtnVec().size());
    EXPECT_EQ("event", shop->getBtnVec()[1].key);
    EXPECT_EQ("0;1;2;3;4;5", shop->getBtnVec()[0].rotation);
    EXPECT_EQ((std::vector<std::string>{"com.kv.skarveltmorkel.1000", "com.kv.skarveltmorkel.200", "own.id"}),
              productIds("diamond"))
        << "the two items without a \";\"-pair are left out";
    EXPECT_TRUE(productIds("missing").empty());

    // The id ending in 50000 belongs to the coin item, which is on sale too. The one ending in
    // 5000 is unknown because the item with that count goes by "own.id" instead.
    const struct {
        const char* productId;
        bool sold;
    } cases[] = {{"com.kv.skarveltmorkel.1000", true}, {"own.id", true}, {"com.kv.skarveltmorkel.50000", true},
                 {"event.only", false}, {"com.kv.skarveltmorkel.5000", false}, {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.sold, shop->isShopProductID(c.productId)) << c.productId;
    }
    std::vector<ShopItemData> events = shop->getShopItemData("event");
    // The event item does exist in its own list, so it is the category that keeps it from being
    // sold.
    EXPECT_TRUE(isShopItemProduct(events, "event.only"));
    ShopItemData found;
    ASSERT_TRUE(shop->findShopProduct("com.kv.skarveltmorkel.1000", found));
    EXPECT_EQ(2, found.itemId);
    EXPECT_EQ(1000, found.getRewardCount());
}

TEST_F(ShopCatalogue, PricesFollowTheLanguageWhileThePriceTextIsAlwaysTheRmbOne)
{
    // Chinese reads the rmb pair "4;60", the other two languages the KRW pair "2;100". The price
    // text takes its 60 from the rmb pair in all three cases.
    const struct {
        const char* locale;
        int type;
        int price;
    } cases[] = {{"zh_CN.UTF-8", 4, 60}, {"en_US.UTF-8", 2, 100}, {"ko_KR.UTF-8", 2, 100}};
    // Fetched once, before a locale is set. Since the same object then gives different prices,
    // type and price are chosen at each call and not when the item is read.
    const ShopItemData coins = NewShopData::sharedManager()->getShopItemData("coin").at(0);
    for (const auto& c : cases) {
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(c.type, coins.getType()) << c.locale;
        EXPECT_EQ(c.price, coins.getPrice()) << c.locale;
        EXPECT_EQ("60rmb", coins.getPriceString()) << c.locale;
    }
    // The environment belongs to the whole process, so the last locale would otherwise stay in
    // force for later tests.
    unsetenv("LC_ALL");
}

TEST_F(ShopCatalogue, ABrokenCatalogueHasNoCategories)
{
    // Replaces the good text from SetUp with one cut off in the middle. The lookups then give
    // empty results, not an error.
    dataFile("data/recharge.txt", "{\"btn_key\": [");
    NewShopData* shop = NewShopData::sharedManager();
    EXPECT_TRUE(shop->getBtnVec().empty());
    EXPECT_TRUE(shop->getShopItemData("diamond").empty());
    EXPECT_FALSE(shop->isShopProductID("com.kv.skarveltmorkel.1000"));
}

// A false result does not mean that the old list is still there. Unreadable text leaves the two
// items in place, whereas a readable list without items returns false and empties the store.
TEST_F(ShopCatalogue, TheStorePriceListIsTakenWholeOrNotAtAll)
{
    NewShopData* shop = NewShopData::sharedManager();
    EXPECT_TRUE(shop->getSkuOnCallback()) << "this platform wants no price list before buying";
    EXPECT_FALSE(shop->skusInforCallback(""));
    // The second item has neither price nor title, and is still taken with the fields it has.
    EXPECT_TRUE(shop->skusInforCallback(R"json({"items": [{"productId": "a", "price": "$1", "title": "A"},
                                                     {"productId": "b", "price_currency_code": "USD"}]})json"));
    ASSERT_EQ(2u, shop->getSkuItems().size());
    EXPECT_EQ("$1", shop->getSkuItems()[0].price);
    EXPECT_EQ("USD", shop->getSkuItems()[1].priceCurrencyCode);
    EXPECT_FALSE(shop->skusInforCallback("{\"items\": [")) << "a broken list";
    EXPECT_EQ(2u, shop->getSkuItems().size()) << "keeps the last good one";
    EXPECT_FALSE(shop->skusInforCallback(R"json({"items": []})json"));
    EXPECT_TRUE(shop->getSkuItems().empty());
}
