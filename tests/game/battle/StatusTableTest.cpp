/*
 * Holds AnimationStatusManager to a table written out by hand: may one animation status replace
 * another? kTable maps a new status to the current ones it may replace. The first test compares
 * each pair drawn from kAllStatuses with it, the second fixes the order of the manager's keys, and
 * the third spells out four pairs.
 */
#include "game/battle/AnimationStatusManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Every status that exists, as a current status.
const std::vector<int> kAllStatuses = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 101, 102};

// The whole table: new status -> the current statuses it may replace.
const std::map<int, std::vector<int>> kTable = {
    {3, {4}},
    {4, {3, 4, 5, 11, 22, 101}},
    {5, {0, 1, 3, 4}},
    {7, {3, 4}},
    {8, {7}},
    {9, {7, 8}},
    {10, {7, 8}},
    {11, {}},
    {13, {}},
    {14, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22}},
    {15, {0, 3, 4, 5, 14}},
    {16, {15}},
    {18, {}},
    {19, {3, 4, 5, 11, 13, 14, 15, 16, 17, 18, 22}},
    {20, {3, 4, 5, 11, 13, 14, 15, 16, 17, 18, 22}},
    {21, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 101, 102}},
    {22, {0, 1, 2, 3, 4, 5}},
    {23, {3, 4}},
    {0, {}},
    {1, {}},
    {2, {}},
};

TEST(StatusTable, EveryPairOfStatusesAnswersAsTheTable)
{
    const AnimationStatusManager* table = AnimationStatusManager::shareStatus();
    for (int next : kAllStatuses) {
        const auto row = kTable.find(next);
        for (int current : kAllStatuses) {
            // A missing row and an empty row both expect a refusal: 12 has no row and 11 has an
            // empty one, so neither may replace anything.
            const bool allowed =
                row != kTable.end() && std::count(row->second.begin(), row->second.end(), current) > 0;
            EXPECT_EQ(table->isNewStatus(current, next), allowed) << current << " -> " << next;
        }
    }
}

TEST(StatusTable, HasTwentyOneKeysInTheirOrder)
{
    // The list stands apart from kTable because std::map sorts its keys, while here 0, 1 and 2
    // come last.
    const std::vector<int> order = {3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 0, 1, 2};
    EXPECT_EQ(AnimationStatusManager::shareStatus()->getKeys(), order);
}

TEST(StatusTable, StandingStopsAWalkAndTheDeadTakeNoHit)
{
    const AnimationStatusManager* table = AnimationStatusManager::shareStatus();
    // The current status comes first, the new one second.
    EXPECT_TRUE(table->isNewStatus(4, 3));
    EXPECT_TRUE(table->isNewStatus(3, 4));
    EXPECT_FALSE(table->isNewStatus(21, 14));
    EXPECT_TRUE(table->isNewStatus(19, 21));
}

} // namespace
