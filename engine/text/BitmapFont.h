#pragma once

#include "engine/base/Rect.h"

#include <map>
#include <string>

namespace engine {

// A bitmap font description in the text .fnt format: "common lineHeight= base=", "page id=0
// file=", one "char id= x= y= width= height= xoffset= yoffset= xadvance=" line per glyph and
// optional "kerning first= second= amount=" lines. Only page 0 is used.
class BitmapFont {
public:
    struct Glyph {
        Rect rect; // in the page image, origin top-left
        float xOffset = 0;
        float yOffset = 0; // from the line top downwards
        float xAdvance = 0;
    };

    // False with a reason in error when the text has no common line, no page or no glyphs.
    bool parse(const std::string& text, std::string& error);

    float getLineHeight() const { return m_lineHeight; }
    float getBase() const { return m_base; }
    const std::string& getPageFile() const { return m_pageFile; }
    const Glyph* glyph(unsigned int code) const;
    float kerning(unsigned int first, unsigned int second) const;

private:
    float m_lineHeight = 0;
    float m_base = 0;
    std::string m_pageFile;
    std::map<unsigned int, Glyph> m_glyphs;
    std::map<std::pair<unsigned int, unsigned int>, float> m_kernings;
};

} // namespace engine
