#include "engine/render/QuadHit.h"

#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clips are whole pixels on the canvas, as Canvas::pushClip rounds them.
bool insideClip(const Rect& clip, const Point& point)
{
    return point.x >= std::round(clip.getMinX()) && point.x < std::round(clip.getMaxX()) &&
        point.y >= std::round(clip.getMinY()) && point.y < std::round(clip.getMaxY());
}

// The alpha of the texel the local point shows, nearest texel, inside the frame's clamp.
float texelAlpha(const CanvasQuad& quad, const Point& local)
{
    const Image& image = *quad.texture;
    const Rect& clamp = quad.texClamp;
    const float x = quad.texOrigin.x + quad.texPerX.x * local.x + quad.texPerY.x * local.y;
    const float y = quad.texOrigin.y + quad.texPerX.y * local.x + quad.texPerY.y * local.y;
    const int column = static_cast<int>(std::floor(std::min(std::max(x, clamp.getMinX()), clamp.getMaxX() - 1)));
    const int row = static_cast<int>(std::floor(std::min(std::max(y, clamp.getMinY()), clamp.getMaxY() - 1)));
    if (column < 0 || row < 0 || column >= image.getWidth() || row >= image.getHeight()) {
        return 0;
    }
    return image.pixel(column, row)[3] / 255.0f;
}

} // namespace

bool quadHidesPoint(const CanvasQuad& quad, const Rect& clip, const Point& point)
{
    if (quad.blend.dst == BlendFactor::ONE || quad.width <= 0 || quad.height <= 0 || !insideClip(clip, point)) {
        return false;
    }
    const Point local = quad.transform.inverse().apply(point);
    if (!(local.x >= 0 && local.x < quad.width && local.y >= 0 && local.y < quad.height)) {
        return false;
    }
    if (quad.mask && !quad.mask(local.x + quad.maskOrigin.x, local.y + quad.maskOrigin.y)) {
        return false;
    }
    const bool textured = quad.texture && !quad.texture->isEmpty();
    // Less than half a level of alpha draws nothing.
    return quad.color[3] * (textured ? texelAlpha(quad, local) : 1.0f) * 255 >= 0.5f;
}

} // namespace engine
