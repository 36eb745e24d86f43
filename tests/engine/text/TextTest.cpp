/*
 * Follows text from bytes to pixels: UTF-8 decoding and encoding, the choice of font face, glyph
 * measures, line breaking, and drawing into an image. Expected widths are not fixed numbers but
 * are summed from the font's own advances and kerning by advanceSum, so they hold for whichever
 * face is loaded. Rendered images are judged by countPixels, which counts the pixels that meet a
 * colour test, because exact glyph shapes are not pinned down.
 */
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextRenderer.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Adds one advance per code point and one kerning value per neighbouring pair, so n codes give n
// advances and n - 1 kernings, and an empty string gives 0. It takes code points, so UTF-8 text
// has to be decoded first.
float advanceSum(const Font& font, const std::u32string& codes)
{
    float sum = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        // The test on i also keeps codes[i - 1] from wrapping round at index 0, since size_t has
        // no negative values.
        sum += font.advance(codes[i]) + (i > 0 ? font.kerning(codes[i - 1], codes[i]) : 0);
    }
    return sum;
}

// The predicate is a plain function pointer, so a lambda passed here must not capture anything.
int countPixels(const Image& image, bool (*match)(const uint8_t*))
{
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            count += match(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(Utf8, DecodesValidAndReplacesMalformedSequences)
{
    struct Case {
        std::string bytes;
        std::u32string codes;
    };
    // Malformed input gives one U+FFFD for each rejected byte, not one per broken sequence: ED A0
    // 80 yields three. Decoding resumes at the next byte, so the z after a stray 80 survives.
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xA9", U"\u00E9"},
        {"\xE4\xB8\xAD\xE6\x96\x87", U"\u4E2D\u6587"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},    // cut short at the end
        {"\xC0\xAF", U"\uFFFD\uFFFD"},    // overlong
        {"a\x80z", U"a\uFFFDz"},          // stray continuation byte
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::decode(c.bytes), c.codes) << c.bytes;
    }
}

TEST(Utf8, CodePointsEncodeInTheShortestForm)
{
    std::string out;
    // Covers all four encoded lengths: 1, 2, 3, 4 and 4 bytes, 14 in total. U+10FFFF is the
    // highest code point there is.
    for (char32_t code : std::u32string(U"A\u00E9\u4E2D\U0001F600\U0010FFFF")) {
        Utf8::append(out, code);
    }
    EXPECT_EQ(out, "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
}

TEST(FontLibrary, EveryFontNameMapsToTheChineseFont)
{
    FontLibrary* library = FontLibrary::getInstance();
    const std::string file = library->fontFileFor("Arial");
    EXPECT_NE(file.find("wqy-microhei"), std::string::npos);
    EXPECT_EQ(library->fontFileFor("Helvetica"), file);
    EXPECT_EQ(library->fontFileFor("NoSuchFont"), file);
    // Checked before the comparison below, where two null faces would also count as equal.
    ASSERT_NE(library->faceFor("Arial"), nullptr);
    EXPECT_EQ(library->faceFor("Arial"), library->faceFor("Marker Felt"));
}

TEST(Font, MeasuresLatinAndChineseGlyphs)
{
    const Font font("Arial", 20);
    ASSERT_TRUE(font.isValid());
    EXPECT_GT(font.advance(U'W'), font.advance(U'i'));
    EXPECT_GT(font.advance(U'\u4E2D'), 10.0f); // the font covers Chinese
    EXPECT_GT(font.ascender(), 0);
    EXPECT_LT(font.descender(), 0);
    // The descender is negative, so subtracting it adds the depth below the baseline.
    EXPECT_GE(font.lineHeight(), font.ascender() - font.descender());
    const GlyphBitmap fill = font.rasterize(U'O', 0);
    const GlyphBitmap ring = font.rasterize(U'O', 2);
    EXPECT_GT(fill.width, 0);
    EXPECT_GE(ring.width, fill.width + 3); // the outline grows the glyph on both sides
}

TEST(TextLayout, SingleLineWidthIsTheSumOfAdvancesAndKerning)
{
    const Font font("Arial", 24);
    // A box width of 0 turns wrapping off: the text stays on one line in spite of its spaces and
    // Chinese characters.
    const TextLayout layout("AVAWAY To 中文", font, 0);
    ASSERT_EQ(layout.lines().size(), 1u);
    EXPECT_FLOAT_EQ(layout.width(), advanceSum(font, Utf8::decode("AVAWAY To 中文")));
    EXPECT_FLOAT_EQ(layout.height(), font.lineHeight());
}

TEST(TextLayout, BreaksAtSpacesNewlinesAndBetweenChineseCharacters)
{
    const Font font("Arial", 16);
    // The extra 1 absorbs rounding, yet leaves no room for a third word. The space at the break
    // belongs to neither line.
    const float boxWidth = advanceSum(font, U"hello world") + 1;
    const TextLayout words("hello world hello world", font, boxWidth);
    ASSERT_EQ(words.lines().size(), 2u);
    EXPECT_EQ(words.lines()[0].codes, U"hello world");
    EXPECT_EQ(words.lines()[1].codes, U"hello world");

    const TextLayout newlines("a\n\nb", font, 0);
    ASSERT_EQ(newlines.lines().size(), 3u);
    EXPECT_TRUE(newlines.lines()[1].codes.empty());

    // Seven characters at three per line give lines of 3, 3 and 1.
    const float threeChinese = advanceSum(font, U"中文字") + 0.5f;
    const TextLayout chinese("中文字中文字中", font, threeChinese);
    ASSERT_EQ(chinese.lines().size(), 3u);
    EXPECT_EQ(chinese.lines()[2].codes, U"中");
    for (const TextLine& line : chinese.lines()) {
        EXPECT_LE(line.width, threeChinese);
    }
}

TEST(TextLayout, BoxNarrowerThanOneCharacterPlacesOneCharacterPerLine)
{
    const Font font("Arial", 16);
    const TextLayout layout("abc de", font, 1);
    // Six characters give five lines, because the space gets none of its own; that makes d index
    // 3.
    ASSERT_EQ(layout.lines().size(), 5u);
    EXPECT_EQ(layout.lines()[0].codes, U"a");
    EXPECT_EQ(layout.lines()[3].codes, U"d");
}

TEST(TextRenderer, DrawsTextInsideItsBoxWithAnOutline)
{
    TextStyle style;
    style.fontSize = 20;
    style.boxWidth = 120;
    style.boxHeight = 60;
    style.hAlign = TextHAlign::Center;
    style.vAlign = TextVAlign::Center;
    style.outlineWidth = 2;
    style.outline[0] = 255; // red outline around white text
    style.outline[1] = style.outline[2] = 0;
    const Image image = TextRenderer::render("Hi 中", style);
    ASSERT_EQ(image.getWidth(), 120);
    ASSERT_EQ(image.getHeight(), 60);
    // All three channels must be high, which leaves out edge pixels where the white fill blends
    // into the red outline.
    const int white = countPixels(image, [](const uint8_t* p) {
        return p[3] == 255 && p[0] > 240 && p[1] > 240 && p[2] > 240;
    });
    const int red = countPixels(image, [](const uint8_t* p) {
        return p[3] > 200 && p[0] > 200 && p[1] < 60;
    });
    EXPECT_GT(white, 20);
    EXPECT_GT(red, 20);
    // Centred: the outer rows and columns of the box stay empty.
    for (int x = 0; x < image.getWidth(); ++x) {
        EXPECT_EQ(image.pixel(x, 0)[3], 0);
        EXPECT_EQ(image.pixel(x, 59)[3], 0);
    }
    for (int y = 0; y < image.getHeight(); ++y) {
        EXPECT_EQ(image.pixel(0, y)[3], 0);
        EXPECT_EQ(image.pixel(119, y)[3], 0);
    }
}

TEST(TextRenderer, WithoutABoxTheImageIsTheMeasuredText)
{
    TextStyle style;
    style.fontSize = 18;
    float width = 0;
    float height = 0;
    TextRenderer::measure("Score 100", style, width, height);
    const Font font(style.fontName, style.fontSize);
    EXPECT_FLOAT_EQ(width, advanceSum(font, U"Score 100"));
    EXPECT_FLOAT_EQ(height, font.lineHeight());
    style.outlineWidth = 3;
    float outlined = 0;
    TextRenderer::measure("Score 100", style, outlined, height);
    // An outline of 3 is added on the left and on the right, hence 6.
    EXPECT_FLOAT_EQ(outlined, width + 6);
}

TEST(TextRenderer, HugeBoxesAndSizesStayBounded)
{
    TextStyle style;
    style.fontSize = 1e9f;
    style.boxWidth = 1e9f;
    style.boxHeight = 1e9f;
    const Image image = TextRenderer::render("W", style);
    EXPECT_EQ(image.getWidth(), 2048);
    EXPECT_EQ(image.getHeight(), 2048);
    const Font font("Arial", 1e9f);
    EXPECT_FLOAT_EQ(font.getSize(), 512);
    // NaN fails every ordered comparison, so it can slip through a careless clamp; here it must
    // end at the lower limit of 1.
    EXPECT_FLOAT_EQ(Font("Arial", std::nanf("")).getSize(), 1);
}
