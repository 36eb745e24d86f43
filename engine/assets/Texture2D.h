#pragma once

#include "engine/assets/Image.h"
#include "engine/base/Ref.h"
#include "engine/base/Size.h"

#include <string>

namespace engine {

// Pixels ready to draw: premultiplied RGBA, one texel per point.
class Texture2D : public Ref {
public:
    Texture2D();

    // Straight-alpha pixels, as decoders give them.
    bool initWithImage(const Image& image);
    // Pixels already premultiplied (a rendered canvas).
    bool initWithPremultipliedImage(const Image& image);
    // Rereads and decodes the file it came from; false (keeping the pixels) when that fails.
    bool reload();

    int getPixelsWide() const { return m_image.getWidth(); }
    int getPixelsHigh() const { return m_image.getHeight(); }
    Size getContentSize() const;
    bool hasPremultipliedAlpha() const { return true; }
    // Every texel has alpha 255 (the renderer then copies instead of blending).
    bool isOpaque() const { return m_opaque; }
    const Image& getImage() const { return m_image; }

    // The file it was decoded from, "" for generated textures.
    const std::string& getFilePath() const { return m_filePath; }
    void setFilePath(const std::string& path) { m_filePath = path; }

private:
    void updateOpaque();

    Image m_image;
    bool m_opaque = false;
    std::string m_filePath;
};

} // namespace engine
