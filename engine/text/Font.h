#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

// A glyph's coverage bitmap; left/top place it relative to the pen on the baseline (top is
// upwards, as FreeType gives it).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

// One font name at one pixel size (1 to 512): metrics, kerning and glyph rasterising. Cheap to create;
// the face itself is shared through FontLibrary.
class Font {
public:
    Font(const std::string& fontName, float pixelSize);

    bool isValid() const { return m_face != nullptr; }
    float getSize() const { return m_size; }
    float ascender() const { return m_ascender; }
    float descender() const { return m_descender; }
    float lineHeight() const { return m_lineHeight; }

    float advance(char32_t code) const;
    // Horizontal kerning between two code points, 0 when the font has no kerning data.
    float kerning(char32_t left, char32_t right) const;
    // The glyph's filled shape, or its outline ring of the given width when outline > 0.
    // Glyphs are kept once rasterised, so labels that change every frame reuse them; the
    // reference holds until the next call.
    const GlyphBitmap& rasterize(char32_t code, float outline) const;

private:
    struct GlyphKey {
        FT_Face face;
        long size;
        long outline;
        char32_t code;
        bool operator<(const GlyphKey& other) const;
    };

    void applySize() const;
    GlyphBitmap rasterizeNow(char32_t code, float outline) const;
    static std::map<GlyphKey, GlyphBitmap>& glyphCache();
    static std::map<GlyphKey, float>& advanceCache();

    FT_Face m_face = nullptr;
    float m_size = 0;
    float m_ascender = 0;
    float m_descender = 0;
    float m_lineHeight = 0;
};

} // namespace engine
