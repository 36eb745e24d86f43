/*
 * Checks how UserData changes, stores and prints currency amounts. A table of cases sets a
 * starting amount, applies one set, add or spend, and compares the amount in memory, the stored
 * text and the number of update posts. Stored amounts are multiplied by QV_VIR_MASK, and the last
 * argument of the changing calls decides whether the database is written. Further tests cover a
 * currency without a row, shortened display text and amounts above the ceiling.
 */
#include "tests/game/save/SaveTestSupport.h"

#include "engine/core/NotificationCenter.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/UserData.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

using savetest::StoredSave;

namespace {

enum class Op { Set, Add, Sub };

// The expected amount serves for both checks: as it is for memory, and multiplied by the mask for
// the stored row.
struct CurrencyCase {
    const char* name;
    long long start;
    Op op;
    long long amount;
    double expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of CurrencyCase;
// failures then show the case name.
void PrintTo(const CurrencyCase& c, std::ostream* out)
{
    *out << c.name;
}

class Currencies : public ::testing::TestWithParam<CurrencyCase> {};

// Counts the posts that arrive while body runs. The observer is removed before returning because
// its lambda refers to the local counter.
int countPosts(const char* name, const std::function<void()>& body)
{
    struct Counter : engine::Ref {
    } counter;
    int posts = 0;
    engine::NotificationCenter::getInstance()->addObserver(&counter, [&posts](engine::Ref*) { ++posts; },
                                                           name, nullptr);
    body();
    engine::NotificationCenter::getInstance()->removeAllObservers(&counter);
    return posts;
}

} // namespace

TEST_P(Currencies, ChangeIsHeldAndStoredMasked)
{
    const CurrencyCase& c = GetParam();
    qvtest::TempDir dir;
    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    // Set before the counting starts, so that its own post is not counted.
    save->setVirNumber(1, c.start, true);
    const int posts = countPosts("EVENT_VIRTUAL_UPDATE", [&] {
        switch (c.op) {
        case Op::Set: save->setVirNumber(1, c.amount, true); break;
        case Op::Add: save->addVirNumber(1, c.amount, true); break;
        case Op::Sub: save->subVirNumber(7, 1, c.amount, true); break;
        }
    });
    EXPECT_EQ(c.expected, save->getVirNumber(1));
    // The cast comes first because std::to_string on a double would add decimals that the stored
    // text does not have.
    EXPECT_EQ(std::to_string(static_cast<long long>(c.expected) * QV_VIR_MASK),
              StoredSave(dir.path()).value("select num from virtualitem where itemid='1'"));
    // An add that leaves the amount as it was posts nothing, such as 500 plus -500, which is
    // refused. The other cases post once.
    EXPECT_EQ(c.op == Op::Add && c.expected == c.start ? 0 : 1, posts);
}

// The 64-bit extremes check that limits hold without overflow: 500 plus INT64_MAX ends at the
// ceiling, and spending INT64_MIN, which has no positive counterpart, ends there too.
INSTANTIATE_TEST_SUITE_P(
    Save, Currencies,
    ::testing::ValuesIn(std::vector<CurrencyCase>{
        {"SpendWithinTheBalance", 500, Op::Sub, 200, 300},
        {"SpendAboveTheBalanceLeavesZero", 100, Op::Sub, 200, 0},
        {"AddingDownToZeroIsRefused", 500, Op::Add, -500, 500},
        {"AddingANegativeAmount", 600, Op::Add, -500, 100},
        {"AddingToTheBalance", 600, Op::Add, 50, 650},
        {"SettingAnAmount", 600, Op::Set, 42, 42},
        {"AddingPastTheCeilingStopsThere", UserData::kVirCeiling - 10, Op::Add, 100, UserData::kVirCeiling},
        {"AddingTheLargestAmountStopsAtTheCeiling", 500, Op::Add, INT64_MAX, UserData::kVirCeiling},
        {"AddingAtTheCeilingChangesNothing", UserData::kVirCeiling, Op::Add, 1, UserData::kVirCeiling},
        {"SettingPastTheCeilingStopsThere", 600, Op::Set, 3000000000000LL, UserData::kVirCeiling},
        {"SpendingTheLargestAmountLeavesZero", 500, Op::Sub, INT64_MAX, 0},
        {"SpendingTheSmallestAmountStopsAtTheCeiling", 500, Op::Sub, INT64_MIN, UserData::kVirCeiling},
    }),
    [](const ::testing::TestParamInfo<CurrencyCase>& info) { return std::string(info.param.name); });

TEST(CurrencyRows, CurrencyWithoutARowGetsOneOnItsFirstWriteAndUnsavedSetsStayInMemory)
{
    qvtest::TempDir dir;
    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    // With false the 50 stays in memory and the row keeps the starting diamonds.
    save->setVirNumber(2, 50, false);
    EXPECT_EQ(50, save->getVirNumber(2));
    EXPECT_EQ(std::to_string(QV_START_DIAMONDS * QV_VIR_MASK),
              StoredSave(dir.path()).value("select num from virtualitem where itemid='2'"));

    EXPECT_EQ("", StoredSave(dir.path()).value("select num from virtualitem where itemid='4'"));
    // The first write inserts the row and the next updates it: 9 + 1 gives 10 in a single row.
    save->setVirNumber(4, 9, true);
    save->addVirNumber(4, 1, true);
    StoredSave stored(dir.path());
    EXPECT_EQ("1", stored.value("select count(*) from virtualitem where itemid='4'"));
    EXPECT_EQ(std::to_string(10 * QV_VIR_MASK), stored.value("select num from virtualitem where itemid='4'"));
}

TEST(CurrencyText, LargeAmountsAreShortened)
{
    qvtest::TempDir dir;
    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    // 1500000 / 10000 gives 150 and 123456789 / 100000000 is cut to 1, while 1000000 is still
    // printed in full.
    const struct {
        long long amount;
        const char* number;
        const char* unit;
    } cases[] = {{1000000, "1000000", ""}, {1500000, "150", "万"}, {123456789, "1", "亿"}};
    for (const auto& c : cases) {
        save->setVirNumber(1, c.amount, false);
        // The unit is looked up as the game does it, so the expected text follows the language in
        // use.
        const std::string unit = *c.unit ? VZLanguage::share()->getString(c.unit) : "";
        EXPECT_EQ(c.number + unit, save->getVirNumberString(1));
    }
    // A currency that is not held prints as zero.
    EXPECT_EQ("0", save->getVirNumberString(99));
}

// An amount above the ceiling from an older save is kept, never added to, and read as an int
// without overflowing: the city, the badges and the exchanges read coins that way.
TEST(CurrencyCeiling, AnAmountAboveTheCeilingStaysAndReadsWithinAnInt)
{
    qvtest::TempDir dir;
    UserData* save = savetest::startGame(dir.path());
    ASSERT_NE(nullptr, save);
    const long long stored = 3000000000LL * QV_VIR_MASK;
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(),
                                      ("UPDATE virtualitem SET num='" + std::to_string(stored) + "' WHERE itemid='1'").c_str(),
                                      nullptr, nullptr, nullptr));
    // The update went past UserData, so the amounts must be loaded again before memory shows it.
    save->initVirtualItemData();
    // Answers true although the amount stays the same; fitsVirNumber is what tells that there is
    // no room.
    EXPECT_TRUE(save->addVirNumber(1, 500, true));
    EXPECT_EQ(3000000000.0, save->getVirNumber(1));
    EXPECT_EQ(INT_MAX, save->getVirNumberInt(1));
    EXPECT_FALSE(save->fitsVirNumber(1, 1));
    // The spend starts from the real amount, 3000000000 - 1000000000, not from one cut down to the
    // ceiling.
    EXPECT_TRUE(save->subVirNumber(7, 1, 1000000000, true));
    EXPECT_EQ(2000000000.0, save->getVirNumber(1));
    EXPECT_EQ(std::to_string(2000000000LL * QV_VIR_MASK),
              StoredSave(dir.path()).value("select num from virtualitem where itemid='1'"));
}
