/*
 * Caches pixman images in one map, keyed either by pixel buffer and layout or by a packed solid
 * colour. bits() and solid() look up first and create only on a miss. transform() alters a cached
 * image in place and notes it in m_transformed, so that the next bits() for the same key can undo
 * it. trim() may release every image, so pointers handed out before it must not be used
 * afterwards.
 */
#include "engine/render/PixmanImages.h"

#include <pixman.h>

#include <functional>

namespace engine {

namespace {

// More different images than a frame draws: the cache then starts over rather than growing.
const size_t kMostImages = 2048;

// Solid colours are kept under no pixels, their colour (and whether it is per channel) as the
// format, which no pixel format uses.
const uint32_t kSolidTag = 0x80000000u;

} // namespace

PixmanImages::~PixmanImages()
{
    clear();
}

bool PixmanImages::Key::operator==(const Key& other) const
{
    return pixels == other.pixels && width == other.width && height == other.height && stride == other.stride &&
        format == other.format;
}

// Mixes the same five fields that equality compares, so equal keys hash alike; a collision costs
// only an extra comparison.
size_t PixmanImages::KeyHash::operator()(const Key& key) const
{
    size_t hash = std::hash<const void*>()(key.pixels);
    for (uint32_t part : {static_cast<uint32_t>(key.width), static_cast<uint32_t>(key.height),
             static_cast<uint32_t>(key.stride), key.format}) {
        hash = hash * 1000003u ^ part;
    }
    return hash;
}

pixman_image* PixmanImages::bits(uint32_t format, int width, int height, void* pixels, int stride)
{
    const Key key{pixels, width, height, stride, format};
    auto found = m_images.find(key);
    if (found != m_images.end()) {
        // erase() reports whether the image was in the set, so only images that went through
        // transform() pay for the reset.
        if (m_transformed.erase(found->second) > 0) {
            pixman_image_set_transform(found->second, nullptr);
            pixman_image_set_filter(found->second, PIXMAN_FILTER_NEAREST, nullptr, 0);
        }
        return found->second;
    }
    pixman_image_t* image = pixman_image_create_bits(static_cast<pixman_format_code_t>(format), width, height,
        static_cast<uint32_t*>(pixels), stride);
    m_images.emplace(key, image);
    return image;
}

void PixmanImages::transform(pixman_image* image, const pixman_transform& transform)
{
    pixman_image_set_transform(image, &transform);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    m_transformed.insert(image);
}

pixman_image* PixmanImages::solid(const uint8_t premultiplied[4], bool componentAlpha)
{
    // Packs the four bytes with the first lowest: 255, 128, 0, 255 gives 0xFF0080FF. Distinct
    // colours therefore cannot share a key.
    const uint32_t colour = static_cast<uint32_t>(premultiplied[0]) | static_cast<uint32_t>(premultiplied[1]) << 8 |
        static_cast<uint32_t>(premultiplied[2]) << 16 | static_cast<uint32_t>(premultiplied[3]) << 24;
    const Key key{nullptr, static_cast<int>(colour), componentAlpha ? 1 : 0, 0, kSolidTag};
    auto found = m_images.find(key);
    if (found != m_images.end()) {
        return found->second;
    }
    // pixman colours are premultiplied, 16 bits a channel; bytes times 257 convert back exactly.
    const pixman_color_t fill{static_cast<uint16_t>(premultiplied[0] * 257),
        static_cast<uint16_t>(premultiplied[1] * 257), static_cast<uint16_t>(premultiplied[2] * 257),
        static_cast<uint16_t>(premultiplied[3] * 257)};
    pixman_image_t* image = pixman_image_create_solid_fill(&fill);
    pixman_image_set_component_alpha(image, componentAlpha ? 1 : 0);
    m_images.emplace(key, image);
    return image;
}

void PixmanImages::trim()
{
    if (m_images.size() >= kMostImages) {
        clear();
    }
}

// Drops the cache's reference to each image. The transformed set must go too, since a later image
// could be allocated at an old address.
void PixmanImages::clear()
{
    for (const auto& entry : m_images) {
        pixman_image_unref(entry.second);
    }
    m_images.clear();
    m_transformed.clear();
}

} // namespace engine
