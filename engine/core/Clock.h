#pragma once

#include <cstdint>

namespace engine {

// Every wall-clock read of the engine and the game goes through here, so tests can set the time.
// Static-only.
class Clock {
public:
    // Milliseconds since the Unix epoch.
    static int64_t nowMilliseconds();
    static double nowSeconds();

    // Manual time for tests: fixed at the given moment until advanced or set again.
    static void useManualTime(int64_t startMilliseconds);
    static void advanceManualTime(double milliseconds);
    static bool isManualTime();
    static void useSystemTime();

    Clock() = delete;
};

} // namespace engine
