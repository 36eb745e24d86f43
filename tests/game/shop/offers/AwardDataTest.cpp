/*
 * Checks how reward records are parsed from text and what awardGift does with them. A record holds
 * a type, an id and an amount kept as text, because for a hero the amount can name a substitute
 * item and its count. The tests send records through award(), whose flag chooses between
 * describing a reward and also paying it into the save. Hero records depend on the save's state:
 * the first grant adds the hero, a repeated one gives the substitute.
 */
#include "tests/game/shop/ShopFixture.h"

#include "game/data/hub/RoleData.h"
#include "game/shop/offers/AwardData.h"

using shoptest::ShopTest;
using shoptest::tr;

namespace {

class AwardRecord : public ShopTest {
protected:
    // Grants or describes the record; "icon|message" of the result.
    std::string award(const AwardData& record, bool grant)
    {
        engine::Dictionary* result = engine::Dictionary::create();
        awardGift(record, result, grant);
        return result->valueForKey("icon")->getString() + "|" + result->valueForKey("message")->getString();
    }
    // The hero-purchase payloads among the posts (combat-power updates post none).
    static std::vector<std::string> heroes(const std::vector<std::string>& posts)
    {
        std::vector<std::string> ids;
        // Posts with an empty payload are dropped, leaving hero ids in the order they were
        // granted.
        for (const std::string& post : posts) {
            if (!post.empty()) {
                ids.push_back(post);
            }
        }
        return ids;
    }
    AwardData record(int type, int id, const std::string& amount)
    {
        AwardData data;
        data.type = type;
        data.id = id;
        data.amount = amount;
        return data;
    }
};

} // namespace

TEST_F(AwardRecord, RecordsParseOnlyFromTheirExactForm)
{
    // A record has exactly four fields separated by commas, and types 3 and -1 are refused. A
    // refused text leaves the fresh record at 0, 0, "" and 0.
    const struct {
        const char* text;
        bool ok;
        int type;
        int id;
        const char* amount;
        int cost;
    } cases[] = {
        {"0,1,500,0", true, 0, 1, "500", 0},   {"2,101004,2001-30,50", true, 2, 101004, "2001-30", 50},
        {"3,1,500,0", false, 0, 0, "", 0},     {"-1,1,500,0", false, 0, 0, "", 0},
        {"0,1,500", false, 0, 0, "", 0},       {"0,1,500,0,9", false, 0, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        AwardData data;
        EXPECT_EQ(c.ok, initAwardData(c.text, data));
        EXPECT_EQ(c.type, data.type);
        EXPECT_EQ(c.id, data.id);
        EXPECT_EQ(c.amount, data.amount);
        EXPECT_EQ(c.cost, data.coinCost);
    }
    AwardData two;
    EXPECT_TRUE(initAwardData2("101;3", two));
    EXPECT_EQ(101, two.id);
    EXPECT_EQ("3", two.amount);
    EXPECT_FALSE(initAwardData2("101;3;1", two));
    AwardHeroData hero;
    // The hero id is the record's id less 100000, so 101004 gives 1004; "2001-30" splits at the
    // dash into item 2001 and count 30.
    EXPECT_TRUE(initAwardHeroData2(record(1, 101004, "2001-30"), hero));
    EXPECT_EQ(1004, hero.heroId);
    EXPECT_EQ(2001, hero.itemId);
    EXPECT_EQ(30, hero.count);
    AwardHeroData bare;
    EXPECT_FALSE(initAwardHeroData2(record(1, 101005, "30"), bare));
    EXPECT_EQ(1005, bare.heroId) << "the hero id is always set";
}

TEST_F(AwardRecord, GrantsLandInTheSaveAndDescribingChangesNothing)
{
    std::vector<std::string>& combat = watch("EVENT_COMBAT_CHANGE");
    const long long coins = currency(1);
    const long long crystals = currency(4);

    EXPECT_EQ("item_coin.png|" + tr("金币") + "*500", award(record(0, 1, "500"), false));
    EXPECT_EQ("item_crystal.png|" + tr("水晶") + "*7", award(record(0, 4, "7"), false));
    EXPECT_EQ("item_exp_potion.png|" + tr("经验药水") + "*3", award(record(0, 101, "3"), false));
    // A hero is described by name alone, without the amount, and as type 0 it has no icon; type 1
    // brings the large picture.
    EXPECT_EQ("|" + tr("法师"), award(record(0, 101004, "203-15"), false));
    EXPECT_EQ(coins, currency(1));
    EXPECT_EQ(0, backpack(101));
    EXPECT_EQ("0", owned("1004"));
    EXPECT_TRUE(combat.empty()) << "describing posts nothing";

    award(record(0, 1, "500"), true);
    award(record(0, 4, "7"), true);
    award(record(0, 101, "3"), true);
    award(record(0, 1203, "3"), true);
    EXPECT_EQ(coins + 500, currency(1));
    EXPECT_EQ(crystals + 7, currency(4)) << "a currency other than coins and diamonds";
    EXPECT_EQ(3, backpack(101));
    EXPECT_EQ(0, backpack(1203)) << "an item the table lacks grants nothing";
}

TEST_F(AwardRecord, AHeroJoinsOnceAndThenGivesItsSubstitute)
{
    std::vector<std::string>& combat = watch("EVENT_COMBAT_CHANGE");
    // Taken before the grant, so that the checks below can show the list growing by exactly one
    // across both grants.
    const unsigned int players = save->getPlayers()->count();
    EXPECT_EQ("testRes/oskraGift/101004.png|" + tr("法师"), award(record(1, 101004, "203-15"), true));
    EXPECT_EQ("1", owned("1004"));
    // The database row above and the role object in memory must agree on ownership.
    EXPECT_TRUE(save->getRoleDataByID("1004")->getISOwen());
    EXPECT_EQ(players + 1, save->getPlayers()->count());
    EXPECT_EQ(std::vector<std::string>{"1004"}, heroes(combat)) << "posted with the hero-purchase payload";
    EXPECT_EQ(0, backpack(203));

    // The picture is still the hero's, while the message names what was really given: 15 of item
    // 203.
    EXPECT_EQ("testRes/oskraGift/101004.png|" + tr("法师魂石") + "*15", award(record(1, 101004, "203-15"), true));
    EXPECT_EQ(15, backpack(203));
    EXPECT_EQ(players + 1, save->getPlayers()->count());
    // The substitute posts no hero payload, so the count stays at one.
    EXPECT_EQ(1u, heroes(combat).size());

    award(record(0, 101005, "30"), true);
    EXPECT_EQ("1", owned("1005")) << "an amount without \"-\" still grants the hero";
    award(record(0, 101005, "30"), true);
    EXPECT_EQ(0, backpack(204)) << "its substitute is item 0, nothing";

    // Less 100000 these are 1001 and 99999. Icon and message both stay empty, and the last check
    // shows that no hero was posted for them.
    for (int id : {101001, 100000 + 99999}) {
        SCOPED_TRACE(id);
        EXPECT_EQ("|", award(record(0, id, "203-15"), true)) << "no hero of the catalogue";
    }
    EXPECT_EQ((std::vector<std::string>{"1004", "1005"}), heroes(combat));
}
