#pragma once

#include "tests/support/PlayerTap.h"

#include <gtest/gtest.h>

namespace qvtest {

// A tap of the widget at its centre that fails, naming what is in the way, unless a player sees
// the widget there and the touch reaches it (PlayerTap).
inline ::testing::AssertionResult tappedAsSeen(engine::Node* widget)
{
    const std::string problem = PlayerTap::tap(widget);
    if (problem.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << problem;
}

} // namespace qvtest
