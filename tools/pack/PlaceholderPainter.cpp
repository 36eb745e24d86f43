#include "tools/pack/PlaceholderPainter.h"

#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

const int kBorder = 2;
const float kMinFontSize = 6;

void fill(engine::Image& image, const uint8_t color[3], int inset)
{
    for (int y = inset; y < image.getHeight() - inset; ++y) {
        for (int x = inset; x < image.getWidth() - inset; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = color[0];
            p[1] = color[1];
            p[2] = color[2];
            p[3] = 255;
        }
    }
}

// Straight-alpha "over" of the label onto the opaque panel.
void blendOnto(engine::Image& panel, const engine::Image& label, int left, int top)
{
    for (int y = 0; y < label.getHeight(); ++y) {
        for (int x = 0; x < label.getWidth(); ++x) {
            const int px = left + x;
            const int py = top + y;
            if (px < 0 || py < 0 || px >= panel.getWidth() || py >= panel.getHeight()) {
                continue;
            }
            const uint8_t* src = label.pixel(x, y);
            uint8_t* dst = panel.pixel(px, py);
            for (int c = 0; c < 3; ++c) {
                dst[c] = static_cast<uint8_t>((src[c] * src[3] + dst[c] * (255 - src[3])) / 255);
            }
        }
    }
}

} // namespace

std::string PlaceholderPainter::labelFor(const std::string& name)
{
    std::string label = name.substr(name.find_last_of('/') + 1);
    const size_t dot = label.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? label : label.substr(0, dot);
}

engine::Image PlaceholderPainter::paint(const RecipeImage& recipe)
{
    engine::Image image(recipe.width, recipe.height);
    const uint8_t border[3] = {static_cast<uint8_t>(recipe.color[0] / 2),
        static_cast<uint8_t>(recipe.color[1] / 2), static_cast<uint8_t>(recipe.color[2] / 2)};
    fill(image, border, 0);
    fill(image, recipe.color, std::min(kBorder, std::min(recipe.width, recipe.height) / 4));

    engine::TextStyle style;
    style.boxWidth = static_cast<float>(std::max(1, recipe.width - 2 * kBorder));
    style.hAlign = engine::TextHAlign::Center;
    style.outlineWidth = 1;
    const float maxHeight = static_cast<float>(recipe.height - 2 * kBorder);
    style.fontSize = std::max(kMinFontSize, std::min(24.0f, maxHeight * 0.45f));
    const std::string label = labelFor(recipe.name);
    float width = 0;
    float height = 0;
    engine::TextRenderer::measure(label, style, width, height);
    while (height > maxHeight && style.fontSize > kMinFontSize) {
        style.fontSize = std::max(kMinFontSize, style.fontSize - 1);
        engine::TextRenderer::measure(label, style, width, height);
    }
    const engine::Image text = engine::TextRenderer::render(label, style);
    blendOnto(image, text, (recipe.width - text.getWidth()) / 2,
        (recipe.height - text.getHeight()) / 2);
    return image;
}
