#include "engine/assets/Image.h"

#include "engine/assets/Etc1Decoder.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include <png.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace engine {

Image::Image(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height * 4, 0)
{
}

bool Image::initWithFileData(const unsigned char* data, size_t size)
{
    m_error.clear();
    if (!data || size == 0) {
        m_error = "empty file";
        return false;
    }
    if (Etc1Decoder::isPkm(data, size)) {
        if (!Etc1Decoder::decodePkm(data, size, m_width, m_height, m_pixels)) {
            m_width = m_height = 0;
            m_pixels.clear();
            m_error = "bad PKM data";
            return false;
        }
        return true;
    }
    return decodeWithStb(data, size);
}

bool Image::decodeWithStb(const unsigned char* data, size_t size)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels =
        stbi_load_from_memory(data, static_cast<int>(size), &width, &height, &channels, 4);
    if (!pixels) {
        m_error = stbi_failure_reason() ? stbi_failure_reason() : "unknown image format";
        return false;
    }
    m_width = width;
    m_height = height;
    m_pixels.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return true;
}

bool Image::initWithFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        m_error = "cannot open " + path;
        return false;
    }
    const std::vector<unsigned char> bytes(
        (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return initWithFileData(bytes.data(), bytes.size());
}

bool Image::saveToPNG(const std::string& path) const
{
    if (isEmpty()) {
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGBA;
    const int written =
        png_image_write_to_file(&image, path.c_str(), 0, m_pixels.data(), m_width * 4, nullptr);
    if (!written) {
        std::fprintf(stderr, "image: cannot write %s: %s\n", path.c_str(), image.message);
    }
    png_image_free(&image);
    return written != 0;
}

} // namespace engine
