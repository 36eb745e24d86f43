/*
 * Computes containment, overlap and bounding box from the minimum and maximum edges, which assumes
 * that width and height are not negative.
 */
#include "engine/base/Rect.h"

#include <algorithm>

namespace engine {

bool Rect::containsPoint(const Point& point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const
{
    // Looks for a gap on either axis and negates the result. Spans 0..10 and 10..20 leave no gap,
    // since 10 < 10 is false.
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
        other.getMaxY() < getMinY());
}

Rect Rect::intersection(const Rect& other) const
{
    // Without this check, spans 0..10 and 20..30 would give a width of 10 - 20 = -10.
    if (!intersectsRect(other)) {
        return Rect();
    }
    float left = std::max(getMinX(), other.getMinX());
    float bottom = std::max(getMinY(), other.getMinY());
    float right = std::min(getMaxX(), other.getMaxX());
    float top = std::min(getMaxY(), other.getMaxY());
    return Rect(left, bottom, right - left, top - bottom);
}

Rect Rect::unionWithRect(const Rect& other) const
{
    // A zero-size rect still counts: one at (0, 0) joined with one spanning 5..10 on both axes
    // gives 0..10.
    float left = std::min(getMinX(), other.getMinX());
    float bottom = std::min(getMinY(), other.getMinY());
    float right = std::max(getMaxX(), other.getMaxX());
    float top = std::max(getMaxY(), other.getMaxY());
    return Rect(left, bottom, right - left, top - bottom);
}

} // namespace engine
