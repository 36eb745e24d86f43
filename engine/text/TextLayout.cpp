/*
 * Turns UTF-8 text into lines with a pen position for each character. The constructor decodes the
 * text and cuts it at line feeds, breakParagraph() decides where a paragraph that is too wide is
 * broken, and addLine() measures each finished line and keeps the largest width. Breaking and
 * measuring add up the same advances and kerning, so a line that was found to fit is also recorded
 * as fitting.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

// Characters of scripts written without spaces: a line may break before any of them.
bool breaksAnywhere(char32_t code)
{
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xAC00 && code <= 0xD7AF) ||
        (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFFEF) ||
        (code >= 0x20000 && code <= 0x2FFFF);
}

float measure(const std::u32string& codes, const Font& font)
{
    float width = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) {
            width += font.kerning(codes[i - 1], codes[i]);
        }
        width += font.advance(codes[i]);
    }
    return width;
}

std::u32string trimTrailingSpaces(std::u32string codes)
{
    while (!codes.empty() && codes.back() == U' ') {
        codes.pop_back();
    }
    return codes;
}

} // namespace

TextLayout::TextLayout(const std::string& utf8, const Font& font, float maxWidth)
{
    const std::u32string text = Utf8::decode(utf8);
    size_t start = 0;
    // The part after the last line feed is always added, even when empty: "a\n" gives two lines
    // and an empty text gives one.
    while (true) {
        const size_t end = text.find(U'\n', start);
        const std::u32string paragraph =
            text.substr(start, end == std::u32string::npos ? std::u32string::npos : end - start);
        breakParagraph(paragraph, font, maxWidth);
        if (end == std::u32string::npos) {
            break;
        }
        start = end + 1;
    }
    m_height = static_cast<float>(m_lines.size()) * font.lineHeight();
}

void TextLayout::addLine(const std::u32string& codes, const Font& font)
{
    TextLine line;
    line.codes = codes;
    float pen = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) {
            pen += font.kerning(codes[i - 1], codes[i]);
        }
        // Stored after the kerning and before the advance: advances 10 and 8 with kerning -1 give
        // pens 0 and 9 and a width of 17.
        line.penX.push_back(pen);
        pen += font.advance(codes[i]);
    }
    line.width = pen;
    m_width = std::max(m_width, pen);
    m_lines.push_back(std::move(line));
}

void TextLayout::breakParagraph(const std::u32string& paragraph, const Font& font, float maxWidth)
{
    // Empty paragraphs leave here as an empty line; the loop below would add none for them.
    if (maxWidth <= 0 || measure(paragraph, font) <= maxWidth) {
        addLine(paragraph, font);
        return;
    }
    std::u32string rest = paragraph;
    while (!rest.empty()) {
        // Starting at 1 takes a character even when it alone is too wide, so each round shortens
        // the rest and the loop ends.
        size_t fit = 1;
        float width = font.advance(rest[0]);
        while (fit < rest.size()) {
            width += font.kerning(rest[fit - 1], rest[fit]) + font.advance(rest[fit]);
            if (width > maxWidth) {
                break;
            }
            ++fit;
        }
        if (fit == rest.size()) {
            addLine(rest, font);
            return;
        }
        // fit is the index of the first character that does not fit. If that is a space or one
        // that allows a break before it, the line is cut right there.
        size_t cut = fit;
        const bool cutInsideWord = rest[fit] != U' ' && !breaksAnywhere(rest[fit]);
        if (cutInsideWord) {
            // Walks back to the nearest allowed break. If 8 characters of "hello world" fit, k
            // goes from 8 to 6, just after the space, and the line becomes "hello". When no break
            // is found, cut stays at fit and the word is split.
            for (size_t k = fit; k > 0; --k) {
                if (rest[k - 1] == U' ' || breaksAnywhere(rest[k - 1]) || breaksAnywhere(rest[k])) {
                    cut = k;
                    break;
                }
            }
        }
        // Trailing spaces are dropped so that they do not count in the width used for alignment.
        addLine(trimTrailingSpaces(rest.substr(0, cut)), font);
        size_t next = cut;
        // Spaces at the break do not start the next line; if nothing else is left, no further line
        // is added.
        while (next < rest.size() && rest[next] == U' ') {
            ++next;
        }
        rest = rest.substr(next);
    }
}

} // namespace engine
