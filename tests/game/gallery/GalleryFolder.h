#pragma once

#include <cstdlib>
#include <string>

// Where the gallery goes: under the build tree in the suite; scripts/gallery names another folder
// through QV_GALLERY_DIR.
inline std::string galleryFolder()
{
    const char* folder = std::getenv("QV_GALLERY_DIR");
    return folder && *folder ? folder : std::string(QV_BINARY_DIR) + "/gallery";
}
