/*
 * Plain width and height pair in floats; scaling returns a new value and leaves the operands
 * unchanged.
 */
#pragma once

namespace engine {

class Size {
public:
    Size() = default;
    Size(float w, float h) : width(w), height(h) {}

    Size operator*(float factor) const { return Size(width * factor, height * factor); }
    Size operator/(float divisor) const { return Size(width / divisor, height / divisor); }
    // Exact, without tolerance: sizes that differ by a rounding error are unequal.
    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }
    bool equals(const Size& other) const { return *this == other; }

    float width = 0;
    float height = 0;
};

} // namespace engine
