#pragma once

#include <map>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace engine {

// Owns FreeType and the loaded font faces. Every font name the game asks for ("Arial",
// "Helvetica", anything else) maps to the one installed font that covers Chinese. Faces are not
// thread-safe: text is measured and drawn on the main thread only.
class FontLibrary {
public:
    static FontLibrary* getInstance();

    // The font file used for a font name.
    std::string fontFileFor(const std::string& fontName) const;
    // The face for a font name, loaded on first use; nullptr (with a log line) when the file
    // cannot be loaded.
    FT_Face faceFor(const std::string& fontName);

private:
    FontLibrary();

    FT_Library m_library = nullptr;
    std::map<std::string, FT_Face> m_faces;
};

} // namespace engine
