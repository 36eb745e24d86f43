#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

namespace engine {

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
class AffineTransform {
public:
    static AffineTransform identity() { return AffineTransform(); }
    static AffineTransform translation(float x, float y) { return AffineTransform(1, 0, 0, 1, x, y); }
    static AffineTransform scaling(float sx, float sy) { return AffineTransform(sx, 0, 0, sy, 0, 0); }
    // Clockwise by the given degrees, as node rotation is.
    static AffineTransform rotationClockwise(float degrees);
    // Skew angles in degrees along x and y.
    static AffineTransform skewing(float degreesX, float degreesY);

    AffineTransform() = default;
    AffineTransform(float pa, float pb, float pc, float pd, float ptx, float pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty)
    {
    }

    // (*this * other)(p) == this(other(p)): other applies first.
    AffineTransform operator*(const AffineTransform& other) const;
    bool operator==(const AffineTransform& other) const;

    AffineTransform inverse() const;
    Point apply(const Point& point) const;
    // Linear part only, for sizes and directions.
    Size applyToSize(const Size& size) const;
    // Bounding box of the transformed rect.
    Rect applyToRect(const Rect& rect) const;

    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;
};

} // namespace engine
