/*
 * Represents a 2D position or vector of floats, passed and compared by value. The binary operators
 * build new points, while the compound ones change the left side and return it for chaining.
 */
#pragma once

namespace engine {

class Point {
public:
    Point() = default;
    Point(float px, float py) : x(px), y(py) {}

    Point operator+(const Point& other) const { return Point(x + other.x, y + other.y); }
    Point operator-(const Point& other) const { return Point(x - other.x, y - other.y); }
    Point operator-() const { return Point(-x, -y); }
    Point operator*(float factor) const { return Point(x * factor, y * factor); }
    // The caller keeps the divisor non-zero, as normalize() does by testing the length first.
    Point operator/(float divisor) const { return Point(x / divisor, y / divisor); }
    Point& operator+=(const Point& other);
    Point& operator-=(const Point& other);
    // Exact float comparison; use fuzzyEquals() for computed values that may differ by rounding.
    bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    bool operator!=(const Point& other) const { return !(*this == other); }

    bool equals(const Point& other) const { return *this == other; }
    bool fuzzyEquals(const Point& other, float tolerance) const;
    float getLength() const;
    float getDistance(const Point& other) const;
    // Zero for perpendicular vectors: (1, 0) and (0, 1) give 1 * 0 + 0 * 1 = 0.
    float dot(const Point& other) const { return x * other.x + y * other.y; }
    Point normalize() const;
    // Angle from the x axis in radians.
    float getAngle() const;

    float x = 0;
    float y = 0;
};

} // namespace engine
