/*
 * Holds a colour as four 8-bit channels, compared by value and convertible to and from Color3B.
 */
#pragma once

#include "engine/base/Color3B.h"

#include <cstdint>

namespace engine {

class Color4B {
public:
    Color4B() = default;
    Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}
    Color4B(const Color3B& rgb, uint8_t alpha) : r(rgb.r), g(rgb.g), b(rgb.b), a(alpha) {}

    bool operator==(const Color4B& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
    bool operator!=(const Color4B& other) const { return !(*this == other); }
    // Drops alpha, so converting back needs an alpha passed in again.
    Color3B rgb() const { return Color3B(r, g, b); }

    // A default-constructed colour is opaque white.
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
};

} // namespace engine
