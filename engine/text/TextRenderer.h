#pragma once

#include "engine/assets/Image.h"

#include <cstdint>
#include <string>

namespace engine {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

struct TextStyle {
    std::string fontName = "Arial";
    float fontSize = 12;
    // A box of 0 x 0 fits the text; a width > 0 breaks lines to it; a height > 0 fixes it.
    float boxWidth = 0;
    float boxHeight = 0;
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    uint8_t fill[4] = {255, 255, 255, 255};
    uint8_t outline[4] = {0, 0, 0, 255};
    float outlineWidth = 0;
};

// Lays text out and rasterises it into an image of straight-alpha RGBA. Without a box the
// image is the measured text (widest line x lines x line height) grown by the outline on every
// side; with a box it is the box, and the text is aligned inside it. Pictures are at most
// 2048 pixels a side.
class TextRenderer {
public:
    // The size render() gives, without drawing.
    static void measure(const std::string& text, const TextStyle& style, float& width, float& height);
    static Image render(const std::string& text, const TextStyle& style);
};

} // namespace engine
