/*
 * Turns shapes into a coverage between 0 and 1 for each pixel and mixes the colour into the
 * picture by that share. Most shapes give a bounding box and an inside test to one sampling
 * routine, while polygons add up spans row by row and gradients cover whole pixels. They all end
 * in the same blend, which also drops whatever falls outside the picture. The rim is the
 * exception: it overwrites the pixels directly and then blends the earlier picture back on top.
 * Later calls lie over earlier ones, so the order of calls decides what is seen.
 */
#include "tools/pack/ShapeCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Samples per side of a pixel, taken at 0.125, 0.375, 0.625 and 0.875.
const int kSamples = 4;

float distanceToSegment(float x, float y, const engine::Point& a, const engine::Point& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = dx * dx + dy * dy;
    // length is the squared length, which makes t the share of the way from a to b. Clamping
    // measures points past an end from that end: for a = (0, 0), b = (10, 0) and the point (13,
    // 4), t goes from 1.3 to 1 and the distance is 5. A segment of no length uses a.
    const float t = length == 0 ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length, 0.0f, 1.0f);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

// Where the polygon's edges cross the row at y, sorted.
std::vector<float> crossings(const std::vector<engine::Point>& points, float y)
{
    std::vector<float> xs;
    for (size_t i = 0; i < points.size(); ++i) {
        const engine::Point& a = points[i];
        const engine::Point& b = points[(i + 1) % points.size()];
        // Counting one end as inclusive makes a corner lying on the row count once where the
        // outline passes through, and zero or two times at a peak, so crossings stay paired. Level
        // edges are skipped, which also avoids dividing by zero.
        if ((a.y <= y) != (b.y <= y)) {
            xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
        }
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

} // namespace

void ShapeCanvas::blend(int x, int y, const PaintColor& color, float coverage)
{
    if (x < 0 || y < 0 || x >= width() || y >= height() || coverage <= 0) {
        return;
    }
    uint8_t* p = m_image.pixel(x, y);
    const float sa = color.a / 255.0f * std::min(coverage, 1.0f);
    const float da = p[3] / 255.0f;
    const float outA = sa + da * (1 - sa);
    if (outA <= 0) {
        return;
    }
    const uint8_t source[3] = {color.r, color.g, color.b};
    for (int c = 0; c < 3; ++c) {
        // Colours are stored without being multiplied by alpha, hence the division by outA.
        // Half-covered white over an empty pixel stays 255 with alpha 128; over opaque black it
        // becomes 128 with alpha 255.
        p[c] = static_cast<uint8_t>(std::lround((source[c] * sa + p[c] * da * (1 - sa)) / outA));
    }
    p[3] = static_cast<uint8_t>(std::lround(outA * 255));
}

void ShapeCanvas::cover(float left, float top, float right, float bottom,
    const std::function<bool(float, float)>& inside, const PaintColor& color)
{
    // The box must enclose the shape, since samples beyond it are not tested. Rounding outwards
    // only adds pixels that may score no hits.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(width() - 1, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(height() - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            int hits = 0;
            for (int j = 0; j < kSamples; ++j) {
                for (int i = 0; i < kSamples; ++i) {
                    hits += inside(x + (i + 0.5f) / kSamples, y + (j + 0.5f) / kSamples) ? 1 : 0;
                }
            }
            blend(x, y, color, static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void ShapeCanvas::rect(float left, float top, float right, float bottom, const PaintColor& color)
{
    // Left and top count as inside, right and bottom do not, so two rectangles sharing an edge
    // never both claim a sample.
    cover(
        left, top, right, bottom, [=](float x, float y) { return x >= left && x < right && y >= top && y < bottom; },
        color);
}

void ShapeCanvas::ellipse(const engine::Point& centre, float rx, float ry, const PaintColor& color)
{
    if (rx <= 0 || ry <= 0) {
        return;
    }
    cover(
        centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry,
        [=](float x, float y) {
            const float dx = (x - centre.x) / rx;
            const float dy = (y - centre.y) / ry;
            return dx * dx + dy * dy <= 1;
        },
        color);
}

void ShapeCanvas::ring(const engine::Point& centre, float rx, float ry, float thickness, const PaintColor& color)
{
    // The floor keeps the divisions below valid when the thickness reaches the radius; the ring is
    // then all but filled.
    const float innerX = std::max(0.01f, rx - thickness);
    const float innerY = std::max(0.01f, ry - thickness);
    cover(
        centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry,
        [=](float x, float y) {
            const float ox = (x - centre.x) / rx;
            const float oy = (y - centre.y) / ry;
            const float ix = (x - centre.x) / innerX;
            const float iy = (y - centre.y) / innerY;
            return ox * ox + oy * oy <= 1 && ix * ix + iy * iy > 1;
        },
        color);
}

void ShapeCanvas::line(const engine::Point& from, const engine::Point& to, float width, const PaintColor& color)
{
    const float r = width / 2;
    cover(
        std::min(from.x, to.x) - r, std::min(from.y, to.y) - r, std::max(from.x, to.x) + r, std::max(from.y, to.y) + r,
        [=](float x, float y) { return distanceToSegment(x, y, from, to) <= r; }, color);
}

// Row by row: each of the 4 sample rows of a pixel row adds the exact share of every span it
// crosses to the pixels under it.
void ShapeCanvas::polygon(const std::vector<engine::Point>& points, const PaintColor& color)
{
    if (points.size() < 3) {
        return;
    }
    // Coverage is gathered for the whole row before blending, so a translucent colour is laid on a
    // pixel once, not once per span.
    std::vector<float> coverage(static_cast<size_t>(width()));
    for (int y = 0; y < height(); ++y) {
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        bool any = false;
        for (int j = 0; j < kSamples; ++j) {
            const std::vector<float> xs = crossings(points, y + (j + 0.5f) / kSamples);
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                const float left = std::max(0.0f, xs[k]);
                const float right = std::min(static_cast<float>(width()), xs[k + 1]);
                for (int x = static_cast<int>(left); x < width() && x < right; ++x) {
                    // A span from 2.25 to 4.5 gives pixels 2, 3 and 4 the shares 0.75, 1 and 0.5,
                    // each divided by 4 for its sample row.
                    const float share = std::min(right, x + 1.0f) - std::max(left, static_cast<float>(x));
                    coverage[static_cast<size_t>(x)] += std::max(0.0f, share) / kSamples;
                    any = true;
                }
            }
        }
        for (int x = 0; any && x < width(); ++x) {
            blend(x, y, color, coverage[static_cast<size_t>(x)]);
        }
    }
}

void ShapeCanvas::verticalGradient(int top, int bottom, const PaintColor& topColor, const PaintColor& bottomColor)
{
    for (int y = std::max(0, top); y < std::min(height(), bottom); ++y) {
        // bottom is exclusive, so rows 0 to 4 of a gradient from 0 to 5 get 0, 0.25, 0.5, 0.75 and
        // 1. Using the unclipped top keeps the colours in place when the range starts above the
        // picture.
        const float t = bottom - top > 1 ? static_cast<float>(y - top) / (bottom - top - 1) : 0;
        const PaintColor color = topColor.mixed(bottomColor, t);
        for (int x = 0; x < width(); ++x) {
            blend(x, y, color, 1);
        }
    }
}

void ShapeCanvas::outline(const PaintColor& color, int width)
{
    // Alpha is read from this copy while m_image is overwritten; reading m_image instead would let
    // the rim grow from its own pixels.
    const engine::Image painted = m_image;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < this->width(); ++x) {
            int reach = 0;
            for (int dy = -width; dy <= width; ++dy) {
                for (int dx = -width; dx <= width; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < this->width() && ny < height()
                        && dx * dx + dy * dy <= width * width) {
                        // The strongest alpha within a disc of the given radius sets the rim's
                        // alpha, so smoothed edges get an equally soft rim.
                        reach = std::max(reach, static_cast<int>(painted.pixel(nx, ny)[3]));
                    }
                }
            }
            uint8_t* p = m_image.pixel(x, y);
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
            p[3] = static_cast<uint8_t>(reach * color.a / 255);
        }
    }
    layOver(painted, 0, 0);
}

void ShapeCanvas::layOver(const engine::Image& picture, int left, int top)
{
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            const uint8_t* q = picture.pixel(x, y);
            blend(left + x, top + y, PaintColor{q[0], q[1], q[2], q[3]}, 1);
        }
    }
}
