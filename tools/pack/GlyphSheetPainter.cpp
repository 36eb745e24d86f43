/*
 * Renders each character of a recipe as its own small picture and copies it into one wide sheet.
 * The character map centres glyphs in equal cells, so their order in the recipe is their index in
 * the sheet. The bitmap font packs them side by side at their own widths and records each position
 * in the text description, which must therefore agree with the page pixel for pixel.
 */
#include "tools/pack/GlyphSheetPainter.h"

#include "engine/text/Font.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace {

engine::TextStyle styleOf(const RecipeGlyphs& recipe, float fontSize)
{
    engine::TextStyle style;
    style.fontSize = fontSize;
    style.outlineWidth = 1;
    // Three bytes are copied, so anything else in the style keeps its default.
    std::memcpy(style.fill, recipe.color, 3);
    return style;
}

// Copies a straight-alpha picture into the sheet at (left, top), clipped to the sheet.
void place(engine::Image& sheet, const engine::Image& glyph, int left, int top)
{
    for (int y = 0; y < glyph.getHeight(); ++y) {
        for (int x = 0; x < glyph.getWidth(); ++x) {
            const int px = left + x;
            const int py = top + y;
            if (px >= 0 && py >= 0 && px < sheet.getWidth() && py < sheet.getHeight()) {
                // Pixels are replaced and not blended: where two glyphs overlap, even the
                // transparent pixels of the later one wipe out the earlier.
                std::memcpy(sheet.pixel(px, py), glyph.pixel(x, y), 4);
            }
        }
    }
}

std::string utf8Of(char32_t code)
{
    std::string out;
    engine::Utf8::append(out, code);
    return out;
}

} // namespace

engine::Image GlyphSheetPainter::paintCharMap(const RecipeGlyphs& recipe)
{
    const std::u32string codes = engine::Utf8::decode(recipe.characters);
    engine::Image sheet(recipe.cellWidth * static_cast<int>(codes.size()), recipe.cellHeight);
    engine::TextStyle style = styleOf(recipe, recipe.cellHeight * 0.8f);
    float width = 0;
    float height = 0;
    engine::TextRenderer::measure("0", style, width, height);
    // Starts at 80% of the cell's height, 16 for a cell of 20, and shrinks by 1 until a "0" fits
    // or the size is down to 4. Other characters are not measured, nor is the width.
    while (height > recipe.cellHeight && style.fontSize > 4) {
        style.fontSize -= 1;
        engine::TextRenderer::measure("0", style, width, height);
    }
    for (size_t i = 0; i < codes.size(); ++i) {
        const engine::Image glyph = engine::TextRenderer::render(utf8Of(codes[i]), style);
        // A glyph wider than its cell gets a negative offset and spills evenly into both
        // neighbours: 14 in a cell of 10 starts 2 pixels early.
        place(sheet, glyph, static_cast<int>(i) * recipe.cellWidth + (recipe.cellWidth - glyph.getWidth()) / 2,
            (recipe.cellHeight - glyph.getHeight()) / 2);
    }
    return sheet;
}

engine::Image GlyphSheetPainter::paintBitmapFont(const RecipeGlyphs& recipe, const std::string& pageFile,
    std::string& fntText)
{
    const std::u32string codes = engine::Utf8::decode(recipe.characters);
    const engine::TextStyle style = styleOf(recipe, static_cast<float>(recipe.fontSize));
    const engine::Font font(style.fontName, style.fontSize);
    // Glyphs are placed at the top of the page, so rows beyond this height are cut off by place().
    const int lineHeight = static_cast<int>(std::ceil(font.lineHeight())) + 2;
    std::vector<engine::Image> glyphs;
    int pageWidth = 0;
    for (char32_t code : codes) {
        glyphs.push_back(engine::TextRenderer::render(utf8Of(code), style));
        // The 2 pixels keep neighbours from bleeding into each other when the page is filtered.
        // The step of x below must stay equal to this one.
        pageWidth += glyphs.back().getWidth() + 2;
    }
    // Without characters the page is still 1 pixel wide.
    engine::Image page(std::max(1, pageWidth), lineHeight);
    std::ostringstream fnt;
    fnt << "info face=\"placeholder\" size=" << recipe.fontSize << "\n"
        << "common lineHeight=" << lineHeight << " base=" << static_cast<int>(std::ceil(font.ascender()))
        << " scaleW=" << page.getWidth() << " scaleH=" << page.getHeight() << " pages=1\n"
        << "page id=0 file=\"" << pageFile << "\"\n"
        << "chars count=" << codes.size() << "\n";
    int x = 0;
    // Walks the characters in the same order as the rendering loop, so glyphs[i] belongs to
    // codes[i].
    for (size_t i = 0; i < codes.size(); ++i) {
        const engine::Image& glyph = glyphs[i];
        place(page, glyph, x, 0);
        fnt << "char id=" << static_cast<unsigned long>(codes[i]) << " x=" << x << " y=0 width="
            << glyph.getWidth() << " height=" << glyph.getHeight() << " xoffset=0 yoffset=0 xadvance="
            << glyph.getWidth() << " page=0 chnl=0\n";
        x += glyph.getWidth() + 2;
    }
    fntText = fnt.str();
    return page;
}
