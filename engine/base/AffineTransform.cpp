/*
 * Builds, combines, inverts and applies 2D affine maps stored as six floats. The operations return
 * new values and leave their operands unchanged, so maps can be chained freely. Angles come in as
 * degrees and are converted before the trigonometry.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float radians(float degrees)
{
    return degrees * static_cast<float>(M_PI) / 180.0f;
}

} // namespace

AffineTransform AffineTransform::rotationClockwise(float degrees)
{
    float cosine = std::cos(radians(degrees));
    float sine = std::sin(radians(degrees));
    // At 90 degrees this is about (0, -1, 1, 0), which sends (1, 0) to (0, -1): clockwise with y
    // pointing up.
    return AffineTransform(cosine, -sine, sine, cosine, 0, 0);
}

AffineTransform AffineTransform::skewing(float degreesX, float degreesY)
{
    // The x angle shifts x in proportion to y: with degreesX 45, (0, 1) moves to (1, 1).
    return AffineTransform(1, std::tan(radians(degreesY)), std::tan(radians(degreesX)), 1, 0, 0);
}

AffineTransform AffineTransform::operator*(const AffineTransform& o) const
{
    // Order matters: translation(10, 0) * scaling(2, 2) takes (1, 1) to (12, 2), while the reverse
    // product gives (22, 2).
    return AffineTransform(a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty);
}

bool AffineTransform::operator==(const AffineTransform& o) const
{
    // Exact float comparison, so maps that differ only by rounding are unequal.
    return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
}

AffineTransform AffineTransform::inverse() const
{
    float determinant = a * d - b * c;
    if (determinant == 0) {
        // A map that flattens the plane, such as a scale of 0, has no inverse; callers get the
        // identity instead.
        return AffineTransform();
    }
    float inv = 1 / determinant;
    return AffineTransform(d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv);
}

Point AffineTransform::apply(const Point& p) const
{
    return Point(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty);
}

Size AffineTransform::applyToSize(const Size& s) const
{
    return Size(a * s.width + c * s.height, b * s.width + d * s.height);
}

Rect AffineTransform::applyToRect(const Rect& rect) const
{
    // All four corners are needed, since rotation, skew or a flip can make any of them the extreme
    // one. A 2 by 1 rect at the origin turned 90 degrees clockwise spans x 0 to 1 and y -2 to 0.
    Point corners[4] = {apply(Point(rect.getMinX(), rect.getMinY())), apply(Point(rect.getMaxX(), rect.getMinY())),
        apply(Point(rect.getMinX(), rect.getMaxY())), apply(Point(rect.getMaxX(), rect.getMaxY()))};
    float left = corners[0].x;
    float right = corners[0].x;
    float bottom = corners[0].y;
    float top = corners[0].y;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    return Rect(left, bottom, right - left, top - bottom);
}

} // namespace engine
