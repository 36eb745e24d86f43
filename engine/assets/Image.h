#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels: RGBA, 8 bits per channel, straight alpha, row 0 at the top. A plain value, so
// a worker thread can decode one and hand it to the main thread.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    // Pictures wider or taller than this are refused before any pixel memory is allocated.
    static constexpr int kMaxSide = 8192;

    // PNG (libpng), JPEG (libjpeg-turbo) or PKM with ETC1 data; false with getError() set
    // otherwise, the image then empty.
    bool initWithFileData(const unsigned char* data, size_t size);
    bool initWithFile(const std::string& path);

    bool isEmpty() const { return m_width == 0 || m_height == 0; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::vector<uint8_t>& getData() const { return m_pixels; }
    std::vector<uint8_t>& getData() { return m_pixels; }
    const std::string& getError() const { return m_error; }

    uint8_t* pixel(int x, int y) { return &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const
    {
        return &m_pixels[(static_cast<size_t>(y) * m_width + x) * 4];
    }

    // Writes a PNG file (libpng); false when the file cannot be written.
    bool saveToPNG(const std::string& path) const;

private:
    bool decodePng(const unsigned char* data, size_t size);
    bool decodeJpeg(const unsigned char* data, size_t size);
    bool takeSize(unsigned long width, unsigned long height);
    bool fail(const std::string& error);

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
    std::string m_error;
};

} // namespace engine
