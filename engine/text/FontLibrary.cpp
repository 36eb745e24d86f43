/*
 * Starts FreeType once and keeps a table of loaded faces by file path. faceFor() turns a name into
 * a path and loads the face on the first request. Since every name gives the same path, all
 * callers share one face, including its current size.
 */
#include "engine/text/FontLibrary.h"

#include <cstdio>

namespace engine {

namespace {

const char* const kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

} // namespace

FontLibrary* FontLibrary::getInstance()
{
    static FontLibrary* library = new FontLibrary();
    return library;
}

FontLibrary::FontLibrary()
{
    if (FT_Init_FreeType(&m_library) != 0) {
        std::fprintf(stderr, "text: FreeType failed to start\n");
        // Null marks the failed start; faceFor() tests it before each use.
        m_library = nullptr;
    }
}

std::string FontLibrary::fontFileFor(const std::string&) const
{
    return kDefaultFontFile;
}

FT_Face FontLibrary::faceFor(const std::string& fontName)
{
    if (!m_library) {
        return nullptr;
    }
    const std::string file = fontFileFor(fontName);
    auto found = m_faces.find(file);
    if (found != m_faces.end()) {
        return found->second;
    }
    FT_Face face = nullptr;
    // Index 0 takes the first font of the collection file.
    if (FT_New_Face(m_library, file.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "text: cannot load font file %s\n", file.c_str());
        face = nullptr;
    }
    // A failed load is stored as null too, so the file is not tried, or the error printed, again.
    m_faces[file] = face;
    return face;
}

} // namespace engine
