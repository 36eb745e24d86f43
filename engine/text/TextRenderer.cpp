/*
 * Draws text into an image with four bytes per pixel. The layout gives lines and pen positions,
 * stamp() collects the glyphs in one plane for the fill and one for the outline, and a last pass
 * colours both planes pixel by pixel. measure() and render() take their size from the same
 * boxSize(), but only render() rounds it up to whole pixels and limits it.
 */
#include "engine/text/TextRenderer.h"

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Both planes hold width x height bytes, row by row. Colour comes later, so overlapping glyphs
// merge before anything is blended.
struct Coverage {
    int width;
    int height;
    std::vector<uint8_t> fill;
    std::vector<uint8_t> outline;
};

void stamp(std::vector<uint8_t>& target, int width, int height, const GlyphBitmap& glyph, int x0,
    int y0)
{
    for (int row = 0; row < glyph.height; ++row) {
        const int y = y0 + row;
        // Whatever falls outside the picture is clipped, as happens when the text is larger than
        // its box.
        if (y < 0 || y >= height) {
            continue;
        }
        for (int col = 0; col < glyph.width; ++col) {
            const int x = x0 + col;
            if (x < 0 || x >= width) {
                continue;
            }
            uint8_t& cell = target[static_cast<size_t>(y) * width + x];
            // The stronger coverage wins where glyphs overlap: 100 and 180 give 180, where a sum
            // would overflow the byte.
            cell = std::max(cell, glyph.coverage[static_cast<size_t>(row) * glyph.width + col]);
        }
    }
}

// A box side above 0 is taken as it is. Otherwise the text decides, with room for the outline on
// both sides: width 80 and outline 3 give 86.
void boxSize(const TextLayout& layout, const TextStyle& style, float& width, float& height)
{
    const float pad = 2 * std::max(0.0f, style.outlineWidth);
    width = style.boxWidth > 0 ? style.boxWidth : layout.width() + pad;
    height = style.boxHeight > 0 ? style.boxHeight : layout.height() + pad;
}

// With 20 free, mode 0 gives 0, mode 1 gives 10 and mode 2 gives 20. When the text is too large,
// free is negative and centred text sticks out equally on both sides.
float alignedOffset(float free, int mode)
{
    if (mode == 1) {
        return free / 2;
    }
    return mode == 2 ? free : 0;
}

// Image sides in pixels; a box from a layout file can be anything, the picture stays bounded.
int pixels(float side)
{
    const float kMaxSide = 2048;
    // 86.2 becomes 87, 5000 becomes 2048, and zero, negative or NaN sides become 1, so the image
    // is never empty.
    return std::max(1, static_cast<int>(std::ceil(std::min(kMaxSide, std::max(0.0f, side)))));
}

uint8_t mix(float value)
{
    // The value is clamped before the cast, which would otherwise wrap around.
    return static_cast<uint8_t>(std::lround(std::min(255.0f, std::max(0.0f, value))));
}

} // namespace

void TextRenderer::measure(const std::string& text, const TextStyle& style, float& width,
    float& height)
{
    const Font font(style.fontName, style.fontSize);
    const TextLayout layout(text, font, style.boxWidth);
    boxSize(layout, style, width, height);
}

Image TextRenderer::render(const std::string& text, const TextStyle& style)
{
    const Font font(style.fontName, style.fontSize);
    const TextLayout layout(text, font, style.boxWidth);
    float boxW = 0;
    float boxH = 0;
    boxSize(layout, style, boxW, boxH);
    Coverage cover{pixels(boxW), pixels(boxH), {}, {}};
    cover.fill.assign(static_cast<size_t>(cover.width) * cover.height, 0);
    cover.outline.assign(cover.fill.size(), 0);
    const float outline = std::max(0.0f, style.outlineWidth);
    // The outline is taken off twice and added back once. For a box of 100, text of 60 and outline
    // 5, centring gives 30 / 2 + 5 = 20, which leaves 20 above and below.
    const float textTop =
        alignedOffset(boxH - layout.height() - 2 * outline, static_cast<int>(style.vAlign)) + outline;
    for (size_t i = 0; i < layout.lines().size(); ++i) {
        const TextLine& line = layout.lines()[i];
        // Each line is aligned by its own width, not by that of the widest.
        const float left =
            alignedOffset(boxW - line.width - 2 * outline, static_cast<int>(style.hAlign)) + outline;
        const float baseline = textTop + font.ascender() + static_cast<float>(i) * font.lineHeight();
        for (size_t k = 0; k < line.codes.size(); ++k) {
            const int penX = static_cast<int>(std::lround(left + line.penX[k]));
            const int penY = static_cast<int>(std::lround(baseline));
            const GlyphBitmap& glyph = font.rasterize(line.codes[k], 0);
            // top counts upwards from the baseline while image rows count downwards, so it is
            // subtracted. The fill glyph is stamped before the outline is requested, because that
            // call may end its reference.
            stamp(cover.fill, cover.width, cover.height, glyph, penX + glyph.left, penY - glyph.top);
            if (outline > 0) {
                const GlyphBitmap& ring = font.rasterize(line.codes[k], outline);
                stamp(cover.outline, cover.width, cover.height, ring, penX + ring.left,
                    penY - ring.top);
            }
        }
    }
    Image image(cover.width, cover.height);
    for (size_t i = 0; i < cover.fill.size(); ++i) {
        const float fa = cover.fill[i] / 255.0f * style.fill[3] / 255.0f;
        // The outline lies under the fill and shows only where the fill lets it through; where the
        // fill is opaque, its share is 0.
        const float oa = cover.outline[i] / 255.0f * style.outline[3] / 255.0f * (1 - fa);
        const float alpha = fa + oa;
        uint8_t* out = &image.getData()[i * 4];
        // Pixels without coverage are left as the image was created, which also avoids dividing by
        // zero below.
        if (alpha <= 0) {
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            // Dividing by alpha turns the weighted sum back into a plain colour that is not
            // premultiplied: a fill of 200 and an outline of 0, each with share 0.25, give 50 /
            // 0.5 = 100.
            out[c] = mix((style.fill[c] * fa + style.outline[c] * oa) / alpha);
        }
        out[3] = mix(alpha * 255);
    }
    return image;
}

} // namespace engine
