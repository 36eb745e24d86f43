#pragma once

#include <optional>

namespace engine {

// Whole numbers that outside files carry as floating-point values. A value that is not finite or
// does not fit the target type gives nothing and one log line naming what it was, instead of a
// cast whose result is undefined. Fractions are cut towards zero. Static-only.
class WholeNumber {
public:
    static std::optional<int> toInt(double value, const char* what);
    static std::optional<unsigned int> toUnsigned(double value, const char* what);

    WholeNumber() = delete;
};

} // namespace engine
