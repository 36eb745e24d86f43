#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

std::atomic<bool> g_manual{false};
std::atomic<int64_t> g_manualStart{0};
// Kept apart from the start so that many small steps add up without rounding.
std::atomic<double> g_manualOffset{0};

double manualOffset()
{
    // Steps like 1000/30 ms add up to a hair under whole milliseconds.
    return std::floor(g_manualOffset.load() + 1e-6);
}

} // namespace

int64_t Clock::nowMilliseconds()
{
    if (g_manual) {
        return g_manualStart.load() + static_cast<int64_t>(manualOffset());
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::nowSeconds()
{
    if (g_manual) {
        return (static_cast<double>(g_manualStart.load()) + g_manualOffset.load()) / 1000.0;
    }
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

void Clock::useManualTime(int64_t startMilliseconds)
{
    g_manualStart = startMilliseconds;
    g_manualOffset = 0;
    g_manual = true;
}

void Clock::advanceManualTime(double milliseconds)
{
    g_manualOffset = g_manualOffset.load() + milliseconds;
}

bool Clock::isManualTime()
{
    return g_manual;
}

void Clock::useSystemTime()
{
    g_manual = false;
}

} // namespace engine
