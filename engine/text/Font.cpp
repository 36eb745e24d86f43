/*
 * Turns code points into advances, kerning and coverage bitmaps through FreeType. A face is shared
 * between Font objects and holds one current size, so each method calls applySize() before it asks
 * the face for anything that depends on size. advance() and rasterize() look first in caches
 * shared by the whole process, so a Font made for a single call still profits from earlier work.
 */
#include "engine/text/Font.h"

#include "engine/text/FontLibrary.h"

#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

const float kMaxSize = 512;
// The glyph and advance caches are bounded: past this many entries they start again.
const size_t kMaxCachedGlyphs = 4096;

// FreeType measures in 1/64 pixel: 96 becomes 1.5.
float fromFixed(FT_Pos value)
{
    return static_cast<float>(value) / 64.0f;
}

// Rows are copied one at a time because pitch, the distance between rows in memory, can be larger
// than the width. One byte per pixel is assumed, which is what FT_RENDER_MODE_NORMAL produces.
GlyphBitmap copyBitmap(const FT_BitmapGlyph glyph)
{
    GlyphBitmap out;
    const FT_Bitmap& bitmap = glyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = glyph->left;
    out.top = glyph->top;
    out.coverage.resize(static_cast<size_t>(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
        const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(&out.coverage[static_cast<size_t>(row) * out.width], src, out.width);
    }
    return out;
}

} // namespace

// A size of 0 becomes 1, 900 becomes 512, and one that is not finite becomes 1. Without a face the
// metrics stay 0 and isValid() is false.
Font::Font(const std::string& fontName, float pixelSize)
    : m_face(FontLibrary::getInstance()->faceFor(fontName)),
      m_size(std::isfinite(pixelSize) ? std::min(kMaxSize, std::max(1.0f, pixelSize)) : 1)
{
    if (!m_face) {
        return;
    }
    applySize();
    const FT_Size_Metrics& metrics = m_face->size->metrics;
    m_ascender = fromFixed(metrics.ascender);
    m_descender = fromFixed(metrics.descender);
    // The descender is negative below the baseline: with height 18, ascender 15 and descender -4,
    // the line takes 19, so neighbouring lines do not overlap.
    m_lineHeight = std::max(fromFixed(metrics.height), m_ascender - m_descender);
}

void Font::applySize() const
{
    // At 72 dpi a point is a pixel, so the pixel size times 64 is the value FreeType wants: 20.5
    // gives 1312.
    FT_Set_Char_Size(m_face, 0, static_cast<FT_F26Dot6>(std::lround(m_size * 64)), 72, 72);
}

// All four fields take part; if one were left out, different glyphs would share a cache entry.
bool Font::GlyphKey::operator<(const GlyphKey& other) const
{
    if (face != other.face) {
        return face < other.face;
    }
    if (size != other.size) {
        return size < other.size;
    }
    if (outline != other.outline) {
        return outline < other.outline;
    }
    return code < other.code;
}

std::map<Font::GlyphKey, GlyphBitmap>& Font::glyphCache()
{
    static auto* cache = new std::map<GlyphKey, GlyphBitmap>();
    return *cache;
}

std::map<Font::GlyphKey, float>& Font::advanceCache()
{
    static auto* cache = new std::map<GlyphKey, float>();
    return *cache;
}

float Font::advance(char32_t code) const
{
    if (!m_face) {
        return 0;
    }
    // The size is rounded just as in applySize(), so sizes that FreeType would see as equal share
    // an entry. The outline is 0 because it does not affect the advance.
    const GlyphKey key{m_face, std::lround(m_size * 64), 0, code};
    std::map<GlyphKey, float>& cache = advanceCache();
    auto found = cache.find(key);
    if (found != cache.end()) {
        return found->second;
    }
    applySize();
    // A glyph that fails to load advances by 0, and that is cached too, so it is not tried again.
    const float value = FT_Load_Char(m_face, code, FT_LOAD_DEFAULT) == 0 ? fromFixed(m_face->glyph->advance.x) : 0;
    if (cache.size() >= kMaxCachedGlyphs) {
        cache.clear();
    }
    cache[key] = value;
    return value;
}

const GlyphBitmap& Font::rasterize(char32_t code, float outline) const
{
    const GlyphKey key{m_face, std::lround(m_size * 64), std::lround(outline * 64), code};
    std::map<GlyphKey, GlyphBitmap>& cache = glyphCache();
    auto found = cache.find(key);
    if (found != cache.end()) {
        return found->second;
    }
    // Clearing has to come before the insertion, since the returned reference points into the map.
    // It ends references handed out by earlier calls.
    if (cache.size() >= kMaxCachedGlyphs) {
        cache.clear();
    }
    return cache[key] = rasterizeNow(code, outline);
}

// FreeType looks up kerning by glyph index, so both code points are translated first.
float Font::kerning(char32_t left, char32_t right) const
{
    if (!m_face || !FT_HAS_KERNING(m_face)) {
        return 0;
    }
    applySize();
    FT_Vector delta{0, 0};
    FT_Get_Kerning(m_face, FT_Get_Char_Index(m_face, left), FT_Get_Char_Index(m_face, right),
        FT_KERNING_DEFAULT, &delta);
    return fromFixed(delta.x);
}

GlyphBitmap Font::rasterizeNow(char32_t code, float outline) const
{
    GlyphBitmap out;
    if (!m_face) {
        return out;
    }
    applySize();
    // Embedded bitmaps are skipped so that the glyph comes as an outline where the font has one;
    // the stroker works only on outlines.
    if (FT_Load_Char(m_face, code, FT_LOAD_NO_BITMAP) != 0) {
        return out;
    }
    FT_Glyph glyph = nullptr;
    // This makes a copy of our own, because the face's glyph slot is overwritten by the next load.
    if (FT_Get_Glyph(m_face->glyph, &glyph) != 0) {
        return out;
    }
    if (outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(m_face->glyph->library, &stroker);
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outline * 64), FT_STROKER_LINECAP_ROUND,
            FT_STROKER_LINEJOIN_ROUND, 0);
        // The 0 selects the outer border, and the 1 frees the unstroked glyph when the pointer is
        // replaced.
        FT_Glyph_StrokeBorder(&glyph, stroker, 0, 1);
        FT_Stroker_Done(stroker);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        out = copyBitmap(reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // On success the conversion has already swapped the outline for the bitmap glyph, on failure
    // the outline is still here; either way one glyph is left to free.
    FT_Done_Glyph(glyph);
    return out;
}

} // namespace engine
