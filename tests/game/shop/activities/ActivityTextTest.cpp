/*
 * Checks how raw activity texts become offers and how one reward entry is paid out. A text is
 * split at ';' and starts with its version number; it is set directly or loaded through the host's
 * remote-config hook, then read back as elements, or as none when it is too short. The version is
 * compared with the one kept in the save to decide whether progress starts over. Payouts are
 * judged by the saved amounts and by the banners, which each read clears.
 */
#include "tests/game/shop/ShopFixture.h"

#include "game/common/HostHooks.h"
#include "game/data/hub/ActivityText.h"
#include "game/data/tables/TaskItemData.h"
#include "game/shop/activities/AwardItem.h"

using shoptest::ShopTest;
using shoptest::tr;

namespace {

class ActivityTexts : public ShopTest {};

} // namespace

TEST_F(ActivityTexts, ATextShorterThanItsActivityNeedsMeansTheActivityIsAbsent)
{
    // The texts probe the minimum length of an activity. "3;1,100" has two elements and counts as
    // absent, while "3;1,100;2,10" has three. An empty piece counts too: "2;text;" splits into
    // "2", "text" and "", which is enough for FirstRecharge.
    const struct {
        Activity activity;
        const char* text;
        size_t elements; // 0: absent
    } cases[] = {
        {Activity::SevenGift, "", 0},
        {Activity::SevenGift, "3;1,100", 0},
        {Activity::SevenGift, "3;1,100;2,10", 3},
        {Activity::SevenGift1, "3;period;1,100", 3},
        {Activity::FirstRecharge, "2;text", 0},
        {Activity::FirstRecharge, "2;text;", 3},
        {Activity::RechargeRebate, "4;period;100", 0},
        {Activity::RechargeRebate, "4;period;100;rmb", 4},
        {Activity::FestivalReward, "5;text;t1;t2", 0},
        {Activity::FestivalReward, "5;text;t1;t2;1,5", 5},
        {Activity::FestivalGift, "6;p.gift;36;101", 0},
        {Activity::FestivalGift, "6;p.gift;36;101;301", 5},
        {Activity::Convert, "7;period;t1;t2;7,101,5=1,2,300,3", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ActivityText::setText(c.activity, c.text);
        EXPECT_EQ(c.elements, ActivityText::elements(c.activity).size());
        EXPECT_EQ(c.elements > 0, ActivityText::isPresent(c.activity));
    }
    EXPECT_EQ("7;period;t1;t2;7,101,5=1,2,300,3", hub->getConvertData());
}

TEST_F(ActivityTexts, EachTextLoadsFromItsRemoteSettingAndANewVersionResetsItsProgress)
{
    std::map<std::string, std::string> remote = {
        {"Landing", "4;1,100;2,10"},      {"Landing2", "2;period;1,100"},     {"activityData1", "3;t;a,b"},
        {"activityData2_1", "5;p;100;rmb"}, {"FestivalGiftData_1", "6;t;a;b;1,5"}, {"Holidaygifts", "7;p;36;101;301"},
        {"Convert", "8;p;a;b;7,101,5=1,2,300,3"}};
    std::vector<std::string> cached;
    // Only a read that asks for caching with an empty default is recorded, so the count of seven
    // further down proves both arguments for the seven texts.
    HostHooks::shared().getOnlineConfig = [&](const std::string& key, const std::string& def, bool cache) {
        if (cache && def.empty()) {
            cached.push_back(key);
        }
        return remote.count(key) ? remote[key] : def;
    };
    // Progress is put in place first, so that the zeros after the reset are a change and not the
    // starting values.
    save->setSevenGiftIndex(3);
    save->setSevenGiftTime("2026-1-1");
    save->setSevenGiftIndex1(2);
    save->addRechareTotal(50);
    save->saveFestivalGift();
    save->saveChristmasGift();
    save->addConvertCount(7, 2);
    const Activity all[] = {Activity::SevenGift,      Activity::SevenGift1,   Activity::FirstRecharge,
                            Activity::RechargeRebate, Activity::FestivalReward, Activity::FestivalGift,
                            Activity::Convert};
    for (Activity activity : all) {
        ActivityText::load(activity);
        EXPECT_EQ(remote[ActivityText::remoteKey(activity)], ActivityText::text(activity));
    }
    EXPECT_EQ(7u, cached.size()) << "every text is read with caching and an empty default";
    // The number before the first ';' is the version: "4;1,100;2,10" leaves 4 in sevenGiftVersion
    // and "2;period;1,100" leaves 2 in sevenGiftVersion1. The stored number is what lets the
    // second call below keep the progress.
    ActivityText::resetVersions();
    EXPECT_EQ(0, save->getSevenGiftIndex()) << "a two-day calendar of a new version starts afresh";
    EXPECT_EQ("", save->getSevenGiftTime());
    EXPECT_EQ(0, save->getSevenGiftIndex1());
    EXPECT_EQ(0, save->getRechareTotal0());
    EXPECT_EQ(0, save->getRechareTotal1());
    EXPECT_EQ(0, save->getIsFestivalGift());
    EXPECT_EQ(0, save->getIsChristmasGift());
    EXPECT_EQ(0, save->getConvertCount(7));
    EXPECT_EQ("4", saved("select sevenGiftVersion from user"));
    EXPECT_EQ("2", saved("select sevenGiftVersion1 from user"));

    save->setSevenGiftIndex(1);
    ActivityText::resetVersions();
    EXPECT_EQ(1, save->getSevenGiftIndex()) << "the same version keeps the progress";
}

TEST_F(ActivityTexts, AwardItemGrantsOneEntryAndAnnouncesIt)
{
    const long long coins = currency(1);
    const long long diamonds = currency(2);
    // An entry is "id,count". 20000 coins are announced as 2万, since 万 is ten thousand. With the
    // toast off the reward is still granted: 101 gets 3 and then 2, hence 5 in the backpack. An
    // entry without a count announces nothing.
    const struct {
        const char* entry;
        bool toast;
        std::vector<std::string> reminds;
    } cases[] = {
        {"2,500", true, {tr("获得") + " 500" + tr("钻石")}},
        {"1,20000", true, {tr("获得") + " 2" + tr("万") + tr("金币")}},
        {"4,20", true, {tr("获得") + " " + tr("水晶") + "*20"}},
        {"101,3", true, {tr("获得") + " " + tr("经验药水") + "*3"}},
        {"101,2", false, {}},
        {"1203,3", true, {}},
        {"7", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        awardItem(c.entry, ",", c.toast);
        EXPECT_EQ(c.reminds, reminds());
    }
    EXPECT_EQ(diamonds + 500, currency(2));
    EXPECT_EQ(coins + 20000, currency(1));
    EXPECT_EQ(20, currency(4)) << "a currency other than coins and diamonds stays a currency";
    EXPECT_EQ(5, backpack(101));
    EXPECT_EQ(0, backpack(1203)) << "an id missing from the item table grants nothing";
    EXPECT_EQ(0, backpack(4));

    // The overload for a task item takes id and count from its type and quantity: 30 diamonds on
    // top of the 500 make 530.
    TaskItemData* task = TaskItemData::create();
    task->setType(2);
    task->setQuantity(30);
    awardItem(task, true);
    EXPECT_EQ(diamonds + 530, currency(2));
    EXPECT_EQ(std::vector<std::string>{tr("获得") + " 30" + tr("钻石")}, reminds());
}
