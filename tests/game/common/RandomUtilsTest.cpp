/*
 * Checks the random helpers by their limits, since single results cannot be predicted: bounds over
 * many draws, variety, repetition after seeding, and a shuffle that loses nothing.
 */
#include "game/common/RandomUtils.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace {

TEST(RandomUtils, RangeInEitherOrder)
{
    for (int i = 0; i < 200; ++i) {
        const int value = randomBetween(7, 3);
        EXPECT_GE(value, 3);
        EXPECT_LE(value, 7);
    }
    EXPECT_EQ(randomBetween(4, 4), 4);
    // Text without the separator holds no range and gives -1.
    EXPECT_EQ(randomBetween("5", ","), -1);
    const int fromText = randomBetween("10,12", ",");
    EXPECT_GE(fromText, 10);
    EXPECT_LE(fromText, 12);
}

TEST(RandomUtils, CallsInOneMillisecondDiffer)
{
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) {
        seen.insert(randomBetween(0, 1000000));
    }
    // Seeding from the clock on every call would repeat values within a millisecond. A few chance
    // repeats are tolerated.
    EXPECT_GT(seen.size(), 15u);
}

TEST(RandomUtils, SeedingRepeatsAndShuffleKeepsElements)
{
    randomSeed(42);
    const int first = randomBetween(0, 1000000);
    randomSeed(42);
    EXPECT_EQ(randomBetween(0, 1000000), first);

    std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8};
    randomList(list);
    // Sorting a copy undoes the shuffle, so lost or doubled elements would show.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

} // namespace
