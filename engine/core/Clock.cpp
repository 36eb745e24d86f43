#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {

std::atomic<bool> g_manual{false};
std::atomic<double> g_manualMilliseconds{0};

} // namespace

int64_t Clock::nowMilliseconds()
{
    if (g_manual) {
        return static_cast<int64_t>(g_manualMilliseconds.load());
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::nowSeconds()
{
    if (g_manual) {
        return g_manualMilliseconds.load() / 1000.0;
    }
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

void Clock::useManualTime(int64_t startMilliseconds)
{
    g_manualMilliseconds = static_cast<double>(startMilliseconds);
    g_manual = true;
}

void Clock::advanceManualTime(double milliseconds)
{
    g_manualMilliseconds = g_manualMilliseconds.load() + milliseconds;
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
