/*
 * Follows rewarded videos from the placement text to the drawn reward. Placements, looks and
 * reward tables are read from the data file, while AdUserData keeps the number of watched videos
 * and the date of the last reset in the ad table. A new day sets limited placements back to zero,
 * so the tests run on a manual clock and call checkData after moving it. The watch number then
 * selects a row of the reward table, and one piece of that row is drawn.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/core/Clock.h"
#include "game/common/RandomUtils.h"
#include "game/shop/videos/ADPlaceMent.h"
#include "game/shop/videos/ADReward.h"
#include "game/shop/videos/ADUi.h"
#include "game/shop/videos/AdUserData.h"

#include <ctime>
#include <set>

using shoptest::ShopTest;

namespace {

// A "reward_index" of 1 leads to the table "ad_reward_1". In "award_data" the pieces are
// type:count, separated by semicolons, and the second row deliberately mixes in an empty and a
// malformed piece. The repeated name and the sparse record "Bare" test lookup and defaults.
const char* const kAds = R"json({
  "ad_place_ment": [
    {"name": "Three", "show_time": "3", "reward_type": "1", "reward_index": "1", "ad_ui_id": "1", "enable": "1"},
    {"name": "Open", "show_time": "0", "reward_type": "0", "ad_ui_id": "1", "enable": "1"},
    {"name": "Off", "show_time": "5", "reward_type": "1", "reward_index": "1", "ad_ui_id": "1", "enable": "0"},
    {"name": "Bare", "show_time": "", "reward_index": "9", "CountDown": "12"},
    {"name": "Three", "show_time": "7"}
  ],
  "ad_ui": [{"id": "1", "res_image": "n.png;p.png", "res_txt": "免费领取", "res_ani": "a.ExportJson;a"}],
  "ad_reward_1": [{"award_data": "2:20", "award_type_count": "1"},
                  {"award_data": "2:10;;1:5000;bad", "award_type_count": "2"}],
  "ad_reward_9": []
})json";

// Noon of a local date, in milliseconds.
long long localNoon(int year, int month, int day)
{
    // mktime counts years from 1900 and months from 0, and -1 lets it work out daylight saving
    // itself. Noon stays well away from the change of date. The cast comes before the
    // multiplication, so the milliseconds are computed in 64 bits.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&t)) * 1000;
}

class AdPlacements : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        dataFile("data/ad.txt", kAds, true);
        m_engine.useManualClock(localNoon(2027, 1, 5));
    }
    void TearDown() override
    {
        // The manual clock is shared by the whole process and would otherwise freeze the time for
        // later tests.
        engine::Clock::useSystemTime();
        ShopTest::TearDown();
    }
    // An unknown name is reported as a failure, but the test goes on with a default record.
    ADPlaceMent placement(const std::string& name)
    {
        ADPlaceMent found;
        EXPECT_TRUE(getADPlacement(name, found)) << name;
        return found;
    }
    // Reads the table itself and not through AdUserData, so it shows what was really stored. A key
    // without a row gives an empty text.
    std::string row(const std::string& key)
    {
        return saved("select column2 from ad where column1='" + key + "'");
    }
};

} // namespace

TEST_F(AdPlacements, RecordsReadTheirTextsWithTheirDefaults)
{
    std::vector<ADPlaceMent> all;
    ASSERT_TRUE(getAllPlacement(all));
    ASSERT_EQ(5u, all.size());
    const ADPlaceMent three = placement("Three");
    EXPECT_EQ(3, three.showTime) << "the first of a name";
    EXPECT_EQ(1, three.rewardType);
    EXPECT_EQ("1", three.adUiId);
    EXPECT_TRUE(three.enable);
    const ADPlaceMent bare = placement("Bare");
    EXPECT_EQ(0, bare.showTime);
    EXPECT_EQ(9, bare.rewardIndex);
    EXPECT_EQ(12, bare.countDown);
    EXPECT_FALSE(bare.enable) << "only \"1\" enables";
    ADPlaceMent none;
    // Names must match exactly: neither another case nor a shortened name finds the record.
    EXPECT_FALSE(getADPlacement("three", none));
    EXPECT_FALSE(getADPlacement("Thre", none));

    ADUi look;
    ASSERT_TRUE(getADUi("1", look));
    EXPECT_EQ("n.png;p.png", look.resImage);
    EXPECT_EQ("a.ExportJson;a", look.resAni);
    EXPECT_FALSE(getADUi("2", look));
}

TEST_F(AdPlacements, TheFirstStartOfADayResetsThePlacementsWithALimit)
{
    AdUserData* ads = AdUserData::sharedManager();
    // The date and the zero counts are already stored before this test calls checkData itself.
    // Month and day are written without leading zeros.
    EXPECT_EQ("2027-1-5", row("ad_date"));
    EXPECT_EQ("0", row("Three"));
    // The reset looks at the limit and not at the switch, so the disabled placement gets its row
    // as well.
    EXPECT_EQ("0", row("Off"));
    EXPECT_EQ("", row("Open")) << "no limit, no reset";

    ads->watchADPlace(placement("Three"));
    ads->watchADPlace(placement("Open"));
    ads->checkData();
    EXPECT_EQ("1", row("Three")) << "the same day keeps the counts";

    engine::Clock::useManualTime(localNoon(2027, 1, 6));
    ads->checkData();
    EXPECT_EQ("2027-1-6", row("ad_date"));
    EXPECT_EQ("0", row("Three"));
    EXPECT_EQ("1", row("Open")) << "a placement without a limit keeps its count";

    // The day has changed, but without a readable list there is nothing to reset. The old date
    // stays, so the reset is not marked as done.
    dataFile("data/ad.txt", "{");
    engine::Clock::useManualTime(localNoon(2027, 1, 7));
    ads->checkData();
    EXPECT_EQ("2027-1-6", row("ad_date")) << "without readable placements nothing is written";
}

TEST_F(AdPlacements, RemainingVideosFollowTheLimitTheCountAndTheSwitch)
{
    AdUserData* ads = AdUserData::sharedManager();
    const ADPlaceMent three = placement("Three");
    const ADPlaceMent open = placement("Open");
    const ADPlaceMent off = placement("Off");
    // The limit of 3 less the videos watched, which drops below zero when a fourth is watched.
    // Both 0 and -1 mean that none is left, so a caller has to test for more than 0.
    const int expected[] = {3, 2, 1, 0, -1};
    for (int watched = 0; watched < 5; ++watched) {
        EXPECT_EQ(watched, ads->getADPlaceWatchTime(three));
        EXPECT_EQ(expected[watched], ads->getADPlaceRemainTime(three)) << watched << " watched";
        ads->watchADPlace(three);
    }
    EXPECT_EQ(1, ads->getADPlaceRemainTime(open)) << "a placement without a limit offers one video";
    ads->watchADPlace(open);
    EXPECT_EQ(-1, ads->getADPlaceRemainTime(open)) << "and none after it";
    engine::Clock::useManualTime(localNoon(2027, 1, 6));
    ads->checkData();
    EXPECT_EQ(-1, ads->getADPlaceRemainTime(open)) << "no day restores it";
    // All five views were wiped by the new day, so the full limit is back.
    EXPECT_EQ(3, ads->getADPlaceRemainTime(three));
    EXPECT_EQ(0, ads->getADPlaceRemainTime(off)) << "disabled";
    ads->updateValue("Three", "-4", true);
    EXPECT_EQ(0, ads->getADPlaceWatchTime(three)) << "a negative count reads as 0";
}

TEST_F(AdPlacements, TheDaysWatchNumberPicksTheRewardRow)
{
    const ADPlaceMent three = placement("Three");
    ADReward reward;
    EXPECT_FALSE(getReward(three, 0, reward));
    ASSERT_TRUE(getReward(three, 1, reward));
    EXPECT_EQ("2:20", reward.awardData);
    // Watch numbers start at 1 and pick the row with that number. The table has two rows, so 2, 3
    // and 9 all end at the second, and 0 finds none.
    for (int watches : {2, 3, 9}) {
        ASSERT_TRUE(getReward(three, watches, reward)) << watches;
        EXPECT_EQ("2:10;;1:5000;bad", reward.awardData) << watches;
    }
    EXPECT_FALSE(getReward(placement("Bare"), 1, reward)) << "an empty table";
    EXPECT_FALSE(getReward(placement("Open"), 1, reward)) << "no table";

    // The draws use the row from the loop above, which the two failed lookups left untouched. The
    // fixed seed makes the 40 draws repeatable, enough here to see both valid pieces.
    randomSeed(5);
    std::set<std::string> drawn;
    for (int i = 0; i < 40; ++i) {
        ADRewardItem item;
        ASSERT_EQ(1, reward.getItem(item));
        drawn.insert(item.type + "x" + std::to_string(item.count));
    }
    EXPECT_EQ((std::set<std::string>{"2x10", "1x5000"}), drawn) << "empty and malformed pieces are skipped";
    ADReward empty;
    // No piece can be read as type:count, so getItem reports 0 where a successful draw reports 1.
    empty.awardData = ";bad;";
    ADRewardItem item;
    EXPECT_EQ(0, empty.getItem(item));
}
