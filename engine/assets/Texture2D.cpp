/*
 * Holds a picture as premultiplied pixels together with a flag telling whether the whole picture
 * is opaque. Straight-alpha images are multiplied on the way in, premultiplied ones are copied as
 * they are, and both paths end by recomputing the flag. Reloading decodes the remembered file and
 * goes through the straight-alpha path again.
 */
#include "engine/assets/Texture2D.h"

#include "engine/base/Console.h"

namespace engine {

Texture2D::Texture2D() = default;

bool Texture2D::initWithImage(const Image& image)
{
    if (image.isEmpty()) {
        return false;
    }
    m_image = image;
    std::vector<uint8_t>& data = m_image.getData();
    for (size_t i = 0; i < data.size(); i += 4) {
        const unsigned alpha = data[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // Adding 127 before dividing rounds to the nearest value: 100 at alpha 129 gives 13027
            // / 255 = 51, where plain division would give 50.
            data[i + c] = static_cast<uint8_t>((data[i + c] * alpha + 127) / 255);
        }
    }
    updateOpaque();
    return true;
}

void Texture2D::updateOpaque()
{
    const std::vector<uint8_t>& data = m_image.getData();
    m_opaque = true;
    for (size_t i = 3; i < data.size() && m_opaque; i += 4) {
        m_opaque = data[i] == 255;
    }
}

bool Texture2D::reload()
{
    if (m_filePath.empty()) {
        return false;
    }
    // Decoding into a local image leaves the current pixels untouched when it fails.
    Image image;
    if (!image.initWithFile(m_filePath)) {
        Console::log("texture: cannot reload %s: %s", m_filePath.c_str(), image.getError().c_str());
        return false;
    }
    return initWithImage(image);
}

bool Texture2D::initWithPremultipliedImage(const Image& image)
{
    if (image.isEmpty()) {
        return false;
    }
    m_image = image;
    updateOpaque();
    return true;
}

Size Texture2D::getContentSize() const
{
    return Size(static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh()));
}

} // namespace engine
