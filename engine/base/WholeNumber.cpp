#include "engine/base/WholeNumber.h"

#include "engine/base/Console.h"

#include <cmath>

namespace engine {

namespace {

// Strict bounds one past each end, so that values that truncate into the range still pass.
bool within(double value, double below, double above, const char* what)
{
    if (std::isfinite(value) && value > below && value < above) {
        return true;
    }
    Console::log("%s: %g is out of range, ignored", what, value);
    return false;
}

} // namespace

std::optional<int> WholeNumber::toInt(double value, const char* what)
{
    if (!within(value, -2147483649.0, 2147483648.0, what)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<unsigned int> WholeNumber::toUnsigned(double value, const char* what)
{
    if (!within(value, -1.0, 4294967296.0, what)) {
        return std::nullopt;
    }
    return static_cast<unsigned int>(value);
}

} // namespace engine
