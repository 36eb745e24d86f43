#pragma once

#include <string>
#include <vector>

namespace engine {

class Font;

// One laid-out line: its code points, the pen position of each (from the line's left edge)
// and its width (advances plus kerning).
struct TextLine {
    std::u32string codes;
    std::vector<float> penX;
    float width = 0;
};

// Splits text into lines: at every "\n", and, when maxWidth > 0, before the word (or the
// Chinese/Japanese/Korean character) that would overflow it. A word longer than the line is cut,
// and every line holds at least one character, so a narrow box never loops.
class TextLayout {
public:
    TextLayout(const std::string& utf8, const Font& font, float maxWidth);

    const std::vector<TextLine>& lines() const { return m_lines; }
    // The widest line.
    float width() const { return m_width; }
    // lines x line height of the font.
    float height() const { return m_height; }

private:
    void addLine(const std::u32string& codes, const Font& font);
    void breakParagraph(const std::u32string& paragraph, const Font& font, float maxWidth);

    std::vector<TextLine> m_lines;
    float m_width = 0;
    float m_height = 0;
};

} // namespace engine
