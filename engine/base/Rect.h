#pragma once

#include "engine/base/Point.h"
#include "engine/base/Size.h"

namespace engine {

// Axis-aligned rectangle: origin is the bottom-left corner.
class Rect {
public:
    Rect() = default;
    Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    bool operator==(const Rect& other) const { return origin == other.origin && size == other.size; }
    bool operator!=(const Rect& other) const { return !(*this == other); }
    bool equals(const Rect& other) const { return *this == other; }

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Point& point) const;
    // Touching edges count as intersecting.
    bool intersectsRect(const Rect& other) const;
    // The overlap, or an empty rect at the origin when there is none.
    Rect intersection(const Rect& other) const;
    Rect unionWithRect(const Rect& other) const;

    Point origin;
    Size size;
};

} // namespace engine
