#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How much darker a darkened draw is.
const float kDarkenFactor = 0.35f;

float factor(BlendFactor f, const float src[4], const float dst[4], int channel)
{
    switch (f) {
    case BlendFactor::ZERO: return 0;
    case BlendFactor::ONE: return 1;
    case BlendFactor::SRC_COLOR: return src[channel];
    case BlendFactor::ONE_MINUS_SRC_COLOR: return 1 - src[channel];
    case BlendFactor::SRC_ALPHA: return src[3];
    case BlendFactor::ONE_MINUS_SRC_ALPHA: return 1 - src[3];
    case BlendFactor::DST_COLOR: return dst[channel];
    case BlendFactor::ONE_MINUS_DST_COLOR: return 1 - dst[channel];
    case BlendFactor::DST_ALPHA: return dst[3];
    case BlendFactor::ONE_MINUS_DST_ALPHA: return 1 - dst[3];
    }
    return 0;
}

uint8_t toByte(float value)
{
    return static_cast<uint8_t>(std::lround(std::min(1.0f, std::max(0.0f, value)) * 255));
}

} // namespace

void CanvasQuad::mapTexture(const Rect& rect, bool rotated, bool flipX, bool flipY)
{
    const float perX = width > 0 ? rect.size.width / width : 0;
    const float perY = height > 0 ? rect.size.height / height : 0;
    const float x = rect.origin.x;
    const float y = rect.origin.y;
    if (!rotated) {
        texOrigin = Point(x + (flipX ? rect.size.width : 0), y + (flipY ? 0 : rect.size.height));
        texPerX = Point(flipX ? -perX : perX, 0);
        texPerY = Point(0, flipY ? perY : -perY);
        texClamp = rect;
        return;
    }
    // Stored clockwise: the local y axis runs along the texture's x, the local x along its y.
    texOrigin = Point(x + (flipY ? rect.size.height : 0), y + (flipX ? rect.size.width : 0));
    texPerX = Point(0, flipX ? -perX : perX);
    texPerY = Point(flipY ? -perY : perY, 0);
    texClamp = Rect(x, y, rect.size.height, rect.size.width);
}

Canvas::Canvas(int width, int height) : m_image(std::max(1, width), std::max(1, height)) {}

void Canvas::clear(const Color4B& color)
{
    const float alpha = color.a / 255.0f;
    const uint8_t premultiplied[4] = {toByte(color.r / 255.0f * alpha),
        toByte(color.g / 255.0f * alpha), toByte(color.b / 255.0f * alpha), color.a};
    std::vector<uint8_t>& data = m_image.getData();
    for (size_t i = 0; i < data.size(); i += 4) {
        std::copy(premultiplied, premultiplied + 4, &data[i]);
    }
}

void Canvas::pushClip(const Rect& rect)
{
    const int h = getHeight();
    PixelBox box{static_cast<int>(std::lround(rect.getMinX())),
        h - static_cast<int>(std::lround(rect.getMaxY())),
        static_cast<int>(std::lround(rect.getMaxX())),
        h - static_cast<int>(std::lround(rect.getMinY()))};
    const PixelBox current = currentClip();
    box.x0 = std::max(box.x0, current.x0);
    box.y0 = std::max(box.y0, current.y0);
    box.x1 = std::min(box.x1, current.x1);
    box.y1 = std::min(box.y1, current.y1);
    m_clips.push_back(box);
}

void Canvas::popClip()
{
    if (!m_clips.empty()) {
        m_clips.pop_back();
    }
}

Canvas::PixelBox Canvas::currentClip() const
{
    if (m_clips.empty()) {
        return PixelBox{0, 0, getWidth(), getHeight()};
    }
    return m_clips.back();
}

void Canvas::draw(const CanvasQuad& quad)
{
    if (quad.width <= 0 || quad.height <= 0) {
        return;
    }
    const Rect bounds = quad.transform.applyToRect(Rect(0, 0, quad.width, quad.height));
    const int h = getHeight();
    PixelBox box = currentClip();
    box.x0 = std::max(box.x0, static_cast<int>(std::floor(bounds.getMinX())));
    box.x1 = std::min(box.x1, static_cast<int>(std::ceil(bounds.getMaxX())));
    box.y0 = std::max(box.y0, h - static_cast<int>(std::ceil(bounds.getMaxY())));
    box.y1 = std::min(box.y1, h - static_cast<int>(std::floor(bounds.getMinY())));
    const AffineTransform toLocal = quad.transform.inverse();
    float src[4];
    for (int row = box.y0; row < box.y1; ++row) {
        for (int x = box.x0; x < box.x1; ++x) {
            const Point local = toLocal.apply(Point(x + 0.5f, h - row - 0.5f));
            if (local.x < 0 || local.y < 0 || local.x >= quad.width || local.y >= quad.height) {
                continue;
            }
            if (quad.mask && !quad.mask(local.x, local.y)) {
                continue;
            }
            const float u = quad.texOrigin.x + local.x * quad.texPerX.x + local.y * quad.texPerY.x;
            const float v = quad.texOrigin.y + local.x * quad.texPerX.y + local.y * quad.texPerY.y;
            sample(quad, u, v, src);
            blendPixel(m_image.pixel(x, row), src, quad.blend);
        }
    }
}

void Canvas::sample(const CanvasQuad& quad, float u, float v, float out[4]) const
{
    float texel[4] = {1, 1, 1, 1};
    if (quad.texture && !quad.texture->isEmpty()) {
        const Image& tex = *quad.texture;
        const Rect& area = quad.texClamp;
        const int minX = std::max(0, static_cast<int>(std::floor(area.getMinX())));
        const int minY = std::max(0, static_cast<int>(std::floor(area.getMinY())));
        const int maxX = std::min(tex.getWidth(), static_cast<int>(std::ceil(area.getMaxX()))) - 1;
        const int maxY = std::min(tex.getHeight(), static_cast<int>(std::ceil(area.getMaxY()))) - 1;
        const float fx = u - 0.5f;
        const float fy = v - 0.5f;
        const int ix = static_cast<int>(std::floor(fx));
        const int iy = static_cast<int>(std::floor(fy));
        const float wx = fx - ix;
        const float wy = fy - iy;
        const auto at = [&](int px, int py, int channel) {
            px = std::min(std::max(px, minX), std::max(minX, maxX));
            py = std::min(std::max(py, minY), std::max(minY, maxY));
            return tex.pixel(px, py)[channel] / 255.0f;
        };
        for (int c = 0; c < 4; ++c) {
            const float top = at(ix, iy, c) * (1 - wx) + at(ix + 1, iy, c) * wx;
            const float bottom = at(ix, iy + 1, c) * (1 - wx) + at(ix + 1, iy + 1, c) * wx;
            texel[c] = top * (1 - wy) + bottom * wy;
        }
    }
    for (int c = 0; c < 4; ++c) {
        out[c] = texel[c] * quad.color[c];
    }
    if (quad.effect == DrawEffect::DARKEN) {
        for (int c = 0; c < 3; ++c) {
            out[c] *= kDarkenFactor;
        }
    }
}

void Canvas::blendPixel(uint8_t* pixel, const float src[4], const BlendFunc& blend) const
{
    const float dst[4] = {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
    for (int c = 0; c < 4; ++c) {
        pixel[c] = toByte(src[c] * factor(blend.src, src, dst, c) + dst[c] * factor(blend.dst, src, dst, c));
    }
}

Image Canvas::straightAlphaImage() const
{
    Image out = m_image;
    std::vector<uint8_t>& data = out.getData();
    for (size_t i = 0; i < data.size(); i += 4) {
        const int alpha = data[i + 3];
        if (alpha == 0 || alpha == 255) {
            continue;
        }
        for (int c = 0; c < 3; ++c) {
            data[i + c] = static_cast<uint8_t>(std::min(255, (data[i + c] * 255 + alpha / 2) / alpha));
        }
    }
    return out;
}

bool Canvas::saveToPNG(const std::string& path) const
{
    return straightAlphaImage().saveToPNG(path);
}

} // namespace engine
