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
    return static_cast<uint8_t>(std::min(1.0f, std::max(0.0f, value)) * 255 + 0.5f);
}

// 0..255 to a byte, rounded and saturated.
uint8_t saturate(float value)
{
    return static_cast<uint8_t>(std::min(255.0f, std::max(0.0f, value)) + 0.5f);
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
    const float w = static_cast<float>(getWidth());
    const float h = static_cast<float>(getHeight());
    const auto clamp = [](float value, float limit) {
        return static_cast<int>(std::lround(std::min(limit, std::max(0.0f, value))));
    };
    PixelBox box{clamp(rect.getMinX(), w), clamp(h - rect.getMaxY(), h), clamp(rect.getMaxX(), w),
        clamp(h - rect.getMinY(), h)};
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

namespace {

// Bilinear reads of one quad's texture, clamped to its texel area; values 0..255.
class Sampler {
public:
    explicit Sampler(const CanvasQuad& quad) : m_quad(quad)
    {
        const Image* tex = quad.texture && !quad.texture->isEmpty() ? quad.texture : nullptr;
        if (!tex) {
            return;
        }
        m_data = tex->getData().data();
        m_stride = tex->getWidth();
        const Rect& area = quad.texClamp;
        m_minX = std::max(0, static_cast<int>(std::floor(area.getMinX())));
        m_minY = std::max(0, static_cast<int>(std::floor(area.getMinY())));
        m_maxX = std::max(m_minX, std::min(tex->getWidth(), static_cast<int>(std::ceil(area.getMaxX()))) - 1);
        m_maxY = std::max(m_minY, std::min(tex->getHeight(), static_cast<int>(std::ceil(area.getMaxY()))) - 1);
    }

    bool isTextured() const { return m_data != nullptr; }

    // The premultiplied source colour (0..255) at local point (x, y).
    void colourAt(float x, float y, float out[4]) const
    {
        float texel[4] = {255, 255, 255, 255};
        if (m_data) {
            const CanvasQuad& q = m_quad;
            const float fx = q.texOrigin.x + x * q.texPerX.x + y * q.texPerY.x - 0.5f;
            const float fy = q.texOrigin.y + x * q.texPerX.y + y * q.texPerY.y - 0.5f;
            // Far-off coordinates clamp to the edge anyway; keep them in int range.
            const float flx = std::floor(std::min(m_limit, std::max(-m_limit, fx)));
            const float fly = std::floor(std::min(m_limit, std::max(-m_limit, fy)));
            const float wx = fx - flx;
            const float wy = fy - fly;
            const int ix = static_cast<int>(flx);
            const int iy = static_cast<int>(fly);
            const int x0 = clampX(ix);
            const int x1 = clampX(ix + 1);
            const int y0 = clampY(iy);
            const int y1 = clampY(iy + 1);
            const uint8_t* p00 = m_data + (static_cast<size_t>(y0) * m_stride + x0) * 4;
            if (wx < 1e-3f && wy < 1e-3f) {
                for (int c = 0; c < 4; ++c) {
                    texel[c] = p00[c];
                }
                finish(texel, out);
                return;
            }
            const uint8_t* p10 = m_data + (static_cast<size_t>(y0) * m_stride + x1) * 4;
            const uint8_t* p01 = m_data + (static_cast<size_t>(y1) * m_stride + x0) * 4;
            const uint8_t* p11 = m_data + (static_cast<size_t>(y1) * m_stride + x1) * 4;
            for (int c = 0; c < 4; ++c) {
                const float top = p00[c] + (p10[c] - p00[c]) * wx;
                const float bottom = p01[c] + (p11[c] - p01[c]) * wx;
                texel[c] = top + (bottom - top) * wy;
            }
        }
        finish(texel, out);
    }

private:
    void finish(const float texel[4], float out[4]) const
    {
        for (int c = 0; c < 4; ++c) {
            out[c] = texel[c] * m_quad.color[c];
        }
        if (m_quad.effect == DrawEffect::DARKEN) {
            for (int c = 0; c < 3; ++c) {
                out[c] *= kDarkenFactor;
            }
        }
    }

    int clampX(int x) const { return std::min(std::max(x, m_minX), m_maxX); }
    int clampY(int y) const { return std::min(std::max(y, m_minY), m_maxY); }

    const CanvasQuad& m_quad;
    const uint8_t* m_data = nullptr;
    int m_stride = 0;
    int m_minX = 0;
    int m_minY = 0;
    int m_maxX = 0;
    int m_maxY = 0;
    float m_limit = 1 << 20;
};

// src is premultiplied, 0..255.
void blendPixel(uint8_t* pixel, const float src255[4], const BlendFunc& blend)
{
    if (blend == BlendFunc::ALPHA_PREMULTIPLIED) {
        const float keep = 1 - src255[3] * (1.0f / 255);
        for (int c = 0; c < 4; ++c) {
            pixel[c] = saturate(src255[c] + pixel[c] * keep);
        }
        return;
    }
    const float k = 1.0f / 255;
    const float src[4] = {src255[0] * k, src255[1] * k, src255[2] * k, src255[3] * k};
    const float dst[4] = {pixel[0] * k, pixel[1] * k, pixel[2] * k, pixel[3] * k};
    for (int c = 0; c < 4; ++c) {
        pixel[c] = toByte(src[c] * factor(blend.src, src, dst, c) + dst[c] * factor(blend.dst, src, dst, c));
    }
}

} // namespace

void Canvas::draw(const CanvasQuad& quad)
{
    if (quad.width <= 0 || quad.height <= 0) {
        return;
    }
    const AffineTransform& m = quad.transform;
    // A flattened quad covers nothing; a broken one (not finite) is not drawn either.
    const float determinant = m.a * m.d - m.b * m.c;
    if (!std::isfinite(determinant) || std::fabs(determinant) < 1e-12f || !std::isfinite(m.tx) ||
        !std::isfinite(m.ty)) {
        return;
    }
    const Rect bounds = m.applyToRect(Rect(0, 0, quad.width, quad.height));
    const int h = getHeight();
    const float w = static_cast<float>(getWidth());
    const auto column = [w](float x) { return static_cast<int>(std::min(w, std::max(0.0f, x))); };
    const auto rowFromTop = [h](float y) {
        return h - static_cast<int>(std::min(static_cast<float>(h), std::max(0.0f, y)));
    };
    PixelBox box = currentClip();
    box.x0 = std::max(box.x0, column(std::floor(bounds.getMinX())));
    box.x1 = std::min(box.x1, column(std::ceil(bounds.getMaxX())));
    box.y0 = std::max(box.y0, rowFromTop(std::ceil(bounds.getMaxY())));
    box.y1 = std::min(box.y1, rowFromTop(std::floor(bounds.getMinY())));
    const AffineTransform toLocal = m.inverse();
    const Sampler sampler(quad);
    float src[4];
    if (!sampler.isTextured()) {
        sampler.colourAt(0, 0, src);
    }
    for (int row = box.y0; row < box.y1; ++row) {
        // Local coordinates advance by a constant step along a row.
        const Point start = toLocal.apply(Point(box.x0 + 0.5f, h - row - 0.5f));
        float x = start.x;
        float y = start.y;
        uint8_t* pixel = box.x0 < box.x1 ? m_image.pixel(box.x0, row) : nullptr;
        for (int column = box.x0; column < box.x1; ++column, x += toLocal.a, y += toLocal.b, pixel += 4) {
            if (!(x >= 0 && y >= 0 && x < quad.width && y < quad.height)) {
                continue;
            }
            if (quad.mask && !quad.mask(x, y)) {
                continue;
            }
            if (sampler.isTextured()) {
                sampler.colourAt(x, y, src);
            }
            blendPixel(pixel, src, quad.blend);
        }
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
