#pragma once

#include <cstdint>

namespace engine {

class Color3B {
public:
    Color3B() = default;
    Color3B(uint8_t red, uint8_t green, uint8_t blue) : r(red), g(green), b(blue) {}

    bool operator==(const Color3B& other) const { return r == other.r && g == other.g && b == other.b; }
    bool operator!=(const Color3B& other) const { return !(*this == other); }

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;

    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
};

} // namespace engine
