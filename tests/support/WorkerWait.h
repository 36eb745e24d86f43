#pragma once

#include "tests/support/HeadlessEngine.h"

#include <chrono>
#include <thread>

namespace qvtest {

// Steps frames until the condition holds, giving worker threads and loopback servers up to
// `seconds` of real time to answer; true when it held.
template <typename Condition>
bool stepUntilAnswered(HeadlessEngine& engine, Condition condition, double seconds = 5.0)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace qvtest
