#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

union pixman_image;
struct pixman_transform;

namespace engine {

// pixman images kept from draw to draw: making one costs about as much as drawing a small sprite.
// An image over pixels is found again by those pixels, its size, row length and format, and comes
// back untransformed with the nearest filter; its repeat stays as the last draw set it (no repeat
// for a new one). A solid colour is found by its colour. Settings that did not change cost pixman
// nothing at the next composite. The images stay the cache's: callers set them up for one
// composite and never unref them. The pixels are the caller's and must live while an image over
// them is in use.
class PixmanImages {
public:
    PixmanImages() = default;
    ~PixmanImages();
    PixmanImages(const PixmanImages&) = delete;
    PixmanImages& operator=(const PixmanImages&) = delete;

    pixman_image* bits(uint32_t format, int width, int height, void* pixels, int stride);
    // Maps the image through the transform with the bilinear filter, until bits() hands it out
    // again.
    void transform(pixman_image* image, const pixman_transform& transform);
    // Premultiplied bytes; with componentAlpha each channel is a factor of its own.
    pixman_image* solid(const uint8_t premultiplied[4], bool componentAlpha);
    // Between draws: starts over once more images are kept than a frame draws.
    void trim();

private:
    struct Key {
        const void* pixels;
        int width;
        int height;
        int stride;
        uint32_t format;
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    void clear();

    std::unordered_map<Key, pixman_image*, KeyHash> m_images;
    std::unordered_set<pixman_image*> m_transformed;
};

} // namespace engine
