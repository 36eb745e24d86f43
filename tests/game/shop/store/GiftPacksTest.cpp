/*
 * Checks which gift packs are on offer and what a purchase changes, using the data classes without
 * opening a screen. Whether a pack is offered depends on the bought mask in the save, the user
 * setting for pack 5 and the ownership of the hero a pack names. The tests set these and then
 * query GiftChargeData, the static functions of GiftChargeLayer or HeroGiftData. State set by one
 * step stays for the next ones in the same test, so the order of rows and calls matters.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/storage/UserDefault.h"
#include "game/common/RandomUtils.h"
#include "game/data/hub/RoleData.h"
#include "game/shop/store/GiftChargeData.h"
#include "game/shop/store/GiftChargeLayer.h"
#include "game/shop/store/HeroGiftData.h"

#include <set>

using shoptest::ShopTest;

namespace {

// List index: pack id. A new player owns heroes 1002 and 1003; 1001 has no save row.
const char* const kPacks = R"json({"android": {"free": [
  {"id": "0", "image": "g0.png", "hero": "1001", "data": "0;p.hero1001;30;0:1001"},
  {"id": "1", "image": "g1.png", "hero": "1003", "data": "0;p.hero1003;30;0:1003"},
  {"id": "2", "image": "g2.png", "data": "0;p.two;6;2:500"},
  {"id": "3", "image": "g3.png", "data": "0;p.three;6;1:100000"},
  {"id": "5", "image": "g5.png", "data": "0;p.five;18;2:300"},
  {"id": "7", "image": "g7.png", "hero": "1005", "data": "0;p.seven;30;0:1005", "alt": "0;p.seven.alt;30;204:20"},
  {"id": "8", "image": "g8.png", "hero": "1004", "data": "0;p.eight;30;0:1004"},
  {"id": "40", "image": "g40.png", "data": "0;p.forty;30;2:40"},
  {"id": "4", "image": "g4.png", "data": "0;p.four;12;4:100"}
]}})json";

class GiftPacks : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        dataFile("data/gift.txt", kPacks);
    }
    std::set<int> visibleIds()
    {
        std::set<int> ids;
        GiftChargeData* gifts = GiftChargeData::sharedManager();
        for (int i = 0; i < gifts->getItemCount(); ++i) {
            GiftItem item;
            gifts->getItem(i, item);
            if (gifts->isPageToShow(item)) {
                ids.insert(item.id);
            }
        }
        return ids;
    }
    void own(const std::string& heroId)
    {
        save->getRoleDataByID(heroId)->setISOwen(true);
    }
    void setFifthPack(int bought)
    {
        engine::UserDefault::getInstance()->setIntegerForKey("SCLB", bought);
    }
};

} // namespace

TEST_F(GiftPacks, MasksHeroesAndTheFifthPackDecideWhatIsOnOffer)
{
    // A pack's bit here is 1 << id (7 gives 128, 40 gives 1099511627776), except that packs 2, 3
    // and 4 use 1, 2 and 4. An empty or unreadable mask counts as nothing bought. Packs 0 and 1
    // appear in no row: hero 1001 has no save row and hero 1003 is owned from the start.
    const struct {
        const char* name;
        const char* mask;
        int fifthPack;
        std::vector<std::string> owned;
        std::set<int> visible;
    } cases[] = {
        {"a new player", "", 0, {}, {2, 3, 4, 5, 7, 8, 40}},
        {"pack 2 bought", "1", 0, {}, {3, 4, 5, 7, 8, 40}},
        {"packs 2 and 3 bought", "3", 0, {}, {4, 5, 7, 8, 40}},
        {"pack 4 bought", "4", 0, {}, {2, 3, 5, 7, 8, 40}},
        {"pack 7 bought", "128", 0, {}, {2, 3, 4, 5, 8, 40}},
        {"pack 40 bought, beyond 32 bits", "1099511627776", 0, {}, {2, 3, 4, 5, 7, 8}},
        {"an unreadable mask", "x", 0, {}, {2, 3, 4, 5, 7, 8, 40}},
        {"pack 5 bought", "0", 1, {}, {2, 3, 4, 7, 8, 40}},
        {"hero packs of owned heroes", "0", 0, {"1004", "1005"}, {2, 3, 4, 5, 7, 40}},
    };
    // The mask and the pack 5 setting are written anew for each row, but ownership is not taken
    // back, so the row that owns heroes has to stay last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        save->saveGiftChargeData(c.mask);
        setFifthPack(c.fifthPack);
        for (const std::string& hero : c.owned) {
            own(hero);
        }
        EXPECT_EQ(c.visible, visibleIds());
        EXPECT_TRUE(GiftChargeLayer::isViewToShow());
    }
    EXPECT_TRUE(GiftChargeLayer::isGiftToShow(7)) << "a hero pack with an alt stays on offer";
    EXPECT_FALSE(GiftChargeLayer::isGiftToShow(6)) << "no pack 6";
    EXPECT_FALSE(GiftChargeLayer::isPageToShow(9)) << "outside the list";
    // Heroes 1004 and 1005 are both owned by now. Pack 7, at index 5, stays because it has an alt
    // description; pack 8 has none and disappears.
    EXPECT_EQ(5, GiftChargeLayer::getHeroGiftByRoleId("1005"));
    EXPECT_EQ(-1, GiftChargeLayer::getHeroGiftByRoleId("1004")) << "hidden once owned";
    EXPECT_EQ(-1, GiftChargeLayer::getHeroGiftByRoleId("1001")) << "no save row";

    // Marks packs 2, 3, 4, 7 and 40 as bought. The shift needs a 64-bit operand, since 40 exceeds
    // the width of an int. With pack 5 bought and heroes 1003 and 1004 owned, nothing is left to
    // show and the random page is -1.
    save->saveGiftChargeData(std::to_string(1 + 2 + 4 + 128 + (1ull << 40)));
    setFifthPack(1);
    own("1004");
    EXPECT_FALSE(GiftChargeLayer::isViewToShow());
    EXPECT_EQ(-1, GiftChargeData::sharedManager()->getRandomPage());
}

TEST_F(GiftPacks, APurchaseMarksItsPackAndGivesTheDescriptionBought)
{
    GiftChargeData* gifts = GiftChargeData::sharedManager();
    save->saveGiftChargeData("1");
    // Each row builds on the mask before it: 1 + 2 = 3, then + 128 = 131, then + 2^40 =
    // 1099511627907. A repeated purchase still matches but leaves the mask alone. Pack 5 changes
    // only its setting, and pack 0 changes neither store yet still reports its hero.
    const struct {
        const char* productId;
        bool matched;
        const char* data;
        const char* hero;
        const char* mask;
        int fifthPack;
    } steps[] = {
        {"p.three", true, "0;p.three;6;1:100000", "", "3", 0},
        {"p.seven", true, "0;p.seven;30;0:1005", "1005", "131", 0},
        {"p.forty", true, "0;p.forty;30;2:40", "", "1099511627907", 0},
        {"p.three", true, "0;p.three;6;1:100000", "", "1099511627907", 0},
        {"p.five", true, "0;p.five;18;2:300", "", "1099511627907", 1},
        {"p.hero1001", true, "0;p.hero1001;30;0:1001", "1001", "1099511627907", 1},
        {"p.unknown", false, "", "", "1099511627907", 1},
        {"", false, "", "", "1099511627907", 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.productId);
        std::string data;
        std::string hero;
        EXPECT_EQ(s.matched, gifts->receiverCharge(s.productId, data, hero));
        EXPECT_EQ(s.data, data);
        EXPECT_EQ(s.hero, hero);
        EXPECT_EQ(s.mask, save->getGiftChargeData());
        // The mask is also read back from the database, so a change made only in memory would
        // fail.
        EXPECT_EQ(s.mask, saved("select GiftChargeData from user"));
        EXPECT_EQ(s.fifthPack, engine::UserDefault::getInstance()->getIntegerForKey("SCLB", 0));
    }
}

TEST_F(GiftPacks, AnOwnedHeroSwitchesItsPackToTheAltDescription)
{
    GiftChargeData* gifts = GiftChargeData::sharedManager();
    EXPECT_TRUE(gifts->isGiftChargePay("p.seven"));
    EXPECT_FALSE(gifts->isGiftChargePay("p.seven.alt")) << "only the data text routes a payment";
    own("1005");
    std::string data;
    std::string hero;
    // Ownership decides which description is compared: once hero 1005 is owned, the alt product id
    // matches and the plain one does not. Both belong to pack 7, so buying the alt sets the same
    // bit, 128.
    EXPECT_FALSE(gifts->receiverCharge("p.seven", data, hero));
    EXPECT_TRUE(gifts->receiverCharge("p.seven.alt", data, hero));
    EXPECT_EQ("0;p.seven.alt;30;204:20", data);
    EXPECT_EQ("128", save->getGiftChargeData());
}

TEST_F(GiftPacks, PagesWrapAndTheRandomPageDrawsEveryVisiblePack)
{
    GiftChargeData* gifts = GiftChargeData::sharedManager();
    ASSERT_EQ(9, gifts->getItemCount());
    const int last = gifts->getItemCount() - 1;
    // Here nextView only wraps the index and does not skip hidden packs: a step right from 8 gives
    // 0 although pack 0 is not on offer.
    EXPECT_EQ(last, gifts->nextView(0, -1));
    EXPECT_EQ(0, gifts->nextView(last, 1));
    EXPECT_EQ(3, gifts->nextView(2, 1));
    GiftItem item;
    EXPECT_EQ(4, gifts->getIndexById(5, item));
    EXPECT_EQ("g5.png", item.image);
    EXPECT_EQ(-1, gifts->getIndexById(6, item));

    // Visible list indices 3, 5 and 8 only: packs 3, 7 and 4.
    save->saveGiftChargeData(std::to_string(1 + (1ull << 40)));
    // Mask 1 + 2^40 hides packs 2 and 40, this setting hides pack 5, and owning hero 1004 hides
    // pack 8.
    engine::UserDefault::getInstance()->setIntegerForKey("SCLB", 1);
    own("1004");
    randomSeed(20260308);
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) {
        drawn.insert(gifts->getRandomPage());
    }
    EXPECT_EQ((std::set<int>{3, 5, 8}), drawn) << "the last visible pack is drawn too";

    save->saveGiftChargeData(std::to_string(1 + 2 + 4 + 128 + (1ull << 40)));
    own("1005");
    EXPECT_EQ(-1, gifts->getRandomPage());
    engine::UserDefault::getInstance()->setIntegerForKey("SCLB", 0);
    EXPECT_EQ(4, gifts->getRandomPage()) << "a single visible pack";
}

TEST_F(GiftPacks, TheMenuAdvertisesTheFirstHeroWithAPackOnOffer)
{
    dataFile("data/gift_hero.txt", R"json({"android": {"free": [
        {"heroId": "1001", "name": "a"}, {"heroId": "1004", "name": "b"}, {"heroId": "1005", "name": "c"}]}})json",
             true);
    // The first hero in file order with a pack on offer is taken: 1001 has no save row, so 1004
    // wins. When no hero is left the result is null, as the last step shows.
    HeroGiftData* first = HeroGiftData::create();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("1004", first->getHeroId());
    EXPECT_EQ("b", first->getGiftName());
    own("1004");
    ASSERT_NE(nullptr, HeroGiftData::create());
    EXPECT_EQ("1005", HeroGiftData::create()->getHeroId()) << "1005's pack has an alt";
    save->saveGiftChargeData("128");
    EXPECT_EQ(nullptr, HeroGiftData::create());
}

TEST_F(GiftPacks, ABrokenCatalogueOffersNothing)
{
    // The JSON breaks off after its first key. Loading it gives an empty list, and each query then
    // returns its empty answer: 0, false or -1.
    dataFile("data/gift.txt", "{\"android\": ");
    GiftChargeData* gifts = GiftChargeData::sharedManager();
    EXPECT_EQ(0, gifts->getItemCount());
    EXPECT_FALSE(gifts->isViewToShow());
    EXPECT_EQ(-1, gifts->getRandomPage());
    std::string data;
    std::string hero;
    EXPECT_FALSE(gifts->receiverCharge("p.two", data, hero));
}
