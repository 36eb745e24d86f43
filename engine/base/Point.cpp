/*
 * Supplies the in-place arithmetic, tolerance comparison and length and angle calculations of the
 * 2D vector.
 */
#include "engine/base/Point.h"

#include <cmath>

namespace engine {

Point& Point::operator+=(const Point& other)
{
    x += other.x;
    y += other.y;
    return *this;
}

Point& Point::operator-=(const Point& other)
{
    x -= other.x;
    y -= other.y;
    return *this;
}

bool Point::fuzzyEquals(const Point& other, float tolerance) const
{
    // Each axis is tested on its own: with tolerance 1, (0, 0) and (1, 1) match though they lie
    // about 1.41 apart.
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance;
}

float Point::getLength() const
{
    return std::sqrt(x * x + y * y);
}

float Point::getDistance(const Point& other) const
{
    return (*this - other).getLength();
}

Point Point::normalize() const
{
    float length = getLength();
    // A zero vector has no direction and would divide by zero, so it gives (1, 0); (3, 4) has
    // length 5 and gives (0.6, 0.8).
    return length == 0 ? Point(1, 0) : *this / length;
}

float Point::getAngle() const
{
    return std::atan2(y, x);
}

} // namespace engine
