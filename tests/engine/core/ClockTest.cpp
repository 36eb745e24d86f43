/*
 * Checks that a manual clock starts at the given time, moves by frame time alone and gives way to
 * system time when the engine is destroyed.
 */
#include "engine/core/Clock.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, ManualTimeMovesOnlyWithFramesAndSystemTimeComesBack)
{
    {
        qvtest::HeadlessEngine engine;
        engine.useManualClock(1700000000000LL);
        EXPECT_EQ(engine::Clock::nowMilliseconds(), 1700000000000LL);
        // 30 frames must add exactly 1000 ms; cutting each one down to 33 ms would give only 990.
        engine.step(30);
        EXPECT_EQ(engine::Clock::nowMilliseconds(), 1700000001000LL);
        EXPECT_NEAR(engine::Clock::nowSeconds(), 1700000001.0, 1e-6);
    }
    EXPECT_FALSE(engine::Clock::isManualTime());
    // A real clock reads after 2020.
    EXPECT_GT(engine::Clock::nowMilliseconds(), 1577836800000LL);
}

} // namespace
