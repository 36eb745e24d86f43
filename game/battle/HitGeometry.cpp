/*
 * Decides whether two attack polygons overlap and gathers the corners of the shared area.
 * PolygonClip tries each pair of edges with GetCrossCCPoint, which needs both the bounding box
 * test and the side test to pass. It then adds the corners of either shape that IsPointInPolygon
 * finds inside the other, and sorts the result around its centre. Crossing points come out as
 * whole numbers, while inner corners keep their fractions.
 */
#include "game/battle/HitGeometry.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace {

// Drops the fraction towards zero, so 2.7 gives 2 and -0.6 gives 0. A side value smaller than 1
// either way therefore counts as on the line.
long truncated(double value)
{
    return static_cast<long>(value);
}

// The side of point p relative to the line through a1 and a2 (twice the signed area).
long sideOf(const engine::Point& a1, const engine::Point& a2, const engine::Point& p)
{
    return truncated(static_cast<double>(a2.x) * (a1.y - p.y) + static_cast<double>(a1.x) * (p.y - a2.y) +
        static_cast<double>(p.x) * (a2.y - a1.y));
}

bool sameSign(long a, long b)
{
    // Zero goes with the positive side, so a point on the line differs only from one with a
    // negative value.
    return (a >= 0) == (b >= 0);
}

// Whether, going clockwise around the centre, `first` comes after `second`.
bool comesAfter(const engine::Point& first, const engine::Point& second, long cx, long cy)
{
    const double ax = first.x - cx;
    const double ay = first.y - cy;
    const double bx = second.x - cx;
    const double by = second.y - cy;
    const double cross = ax * by - bx * ay;
    if (cross != 0) {
        return cross > 0;
    }
    return ax * ax + ay * ay > bx * bx + by * by;
}

} // namespace

bool IsRectCross(const engine::Point& a1, const engine::Point& a2, const engine::Point& b1, const engine::Point& b2)
{
    return std::min(a1.x, a2.x) <= std::max(b1.x, b2.x) && std::min(b1.x, b2.x) <= std::max(a1.x, a2.x) &&
        std::min(a1.y, a2.y) <= std::max(b1.y, b2.y) && std::min(b1.y, b2.y) <= std::max(a1.y, a2.y);
}

bool IsLineSegmentCross(const engine::Point& a1, const engine::Point& a2, const engine::Point& b1,
    const engine::Point& b2)
{
    const long s1 = sideOf(a1, a2, b1);
    const long s2 = sideOf(a1, a2, b2);
    // Two zeros mean the segments lie on one line; they pass here, and the bounding box test in
    // GetCrossCCPoint settles whether they meet.
    if (sameSign(s1, s2) && !(s1 == 0 && s2 == 0)) {
        return false;
    }
    const long t1 = sideOf(b1, b2, a1);
    const long t2 = sideOf(b1, b2, a2);
    return !sameSign(t1, t2) || (t1 == 0 && t2 == 0);
}

bool GetCrossCCPoint(const engine::Point& a1, const engine::Point& a2, const engine::Point& b1,
    const engine::Point& b2, long& x, long& y)
{
    if (!IsRectCross(a1, a2, b1, b2) || !IsLineSegmentCross(a1, a2, b1, b2)) {
        return false;
    }
    const double ax = a2.x - a1.x;
    const double ay = a2.y - a1.y;
    const double bx = b2.x - b1.x;
    const double by = b2.y - b1.y;
    const long denominator = truncated(ax * by - ay * bx);
    if (denominator == 0) {
        // Collinear: any point they share will do.
        x = truncated(std::max(std::min(a1.x, a2.x), std::min(b1.x, b2.x)));
        y = truncated(std::max(std::min(a1.y, a2.y), std::min(b1.y, b2.y)));
        return true;
    }
    const double c1 = static_cast<double>(a1.x) * a2.y - static_cast<double>(a1.y) * a2.x;
    const double c2 = static_cast<double>(b1.x) * b2.y - static_cast<double>(b1.y) * b2.x;
    // Solves both line equations by determinants. For (0,0)-(10,10) and (0,10)-(10,0) the
    // denominator is -200, c1 is 0 and c2 is -100, so x and y are both -1000 / -200 = 5.
    x = truncated(c2 * ax - c1 * bx) / denominator;
    y = truncated(c2 * ay - c1 * by) / denominator;
    return true;
}

bool IsPointInPolygon(const std::vector<engine::Point>& polygon, const engine::Point& point)
{
    bool inside = false;
    const size_t count = polygon.size();
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const engine::Point& p = polygon[i];
        const engine::Point& q = polygon[j];
        const float low = std::min(p.y, q.y);
        const float high = std::max(p.y, q.y);
        // The lower end of an edge counts and the upper does not, so a corner between a rising and
        // a further rising edge is counted once. Level edges are skipped too, which keeps the
        // division below from dividing by zero.
        if (point.y < low || point.y >= high) {
            continue;
        }
        const float edgeX = p.x + (point.y - p.y) * (q.x - p.x) / (q.y - p.y);
        if (point.x < edgeX) {
            inside = !inside;
        }
    }
    return inside;
}

void ClockwiseSortCCPoints(std::vector<engine::Point>& points)
{
    if (points.empty()) {
        return;
    }
    double sumX = 0;
    double sumY = 0;
    for (const engine::Point& point : points) {
        sumX += point.x;
        sumY += point.y;
    }
    // Signed, because a negative sum divided by an unsigned count would first turn into a huge
    // positive number.
    const long count = static_cast<long>(points.size());
    const long cx = truncated(sumX) / count;
    const long cy = truncated(sumY) / count;
    // The clockwise order is circular, so it is no strict weak ordering and std::sort must not be
    // given comesAfter. These passes end after a fixed number of steps whatever it answers.
    for (size_t pass = 0; pass + 1 < points.size(); ++pass) {
        for (size_t i = 0; i + 1 < points.size() - pass; ++i) {
            if (comesAfter(points[i], points[i + 1], cx, cy)) {
                std::swap(points[i], points[i + 1]);
            }
        }
    }
}

bool PolygonClip(const std::vector<engine::Point>& a, const std::vector<engine::Point>& b,
    std::vector<engine::Point>& out)
{
    if (a.size() < 3 || b.size() < 3) {
        return false;
    }
    // Points already in the list do not count as an overlap, but they are sorted together with the
    // new ones.
    const size_t before = out.size();
    for (size_t i = 0; i < a.size(); ++i) {
        for (size_t j = 0; j < b.size(); ++j) {
            long x = 0;
            long y = 0;
            if (GetCrossCCPoint(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()], x, y)) {
                out.emplace_back(static_cast<float>(x), static_cast<float>(y));
            }
        }
    }
    // Squares from (0,0) to (10,10) and from (5,5) to (15,15) cross at (10,5) and (5,10); these
    // loops add (10,10) and (5,5). They also catch a shape wholly inside the other, where no edges
    // cross.
    for (const engine::Point& point : a) {
        if (IsPointInPolygon(b, point)) {
            out.push_back(point);
        }
    }
    for (const engine::Point& point : b) {
        if (IsPointInPolygon(a, point)) {
            out.push_back(point);
        }
    }
    if (out.size() == before) {
        return false;
    }
    ClockwiseSortCCPoints(out);
    return true;
}

engine::Point worldPositionOf(const engine::Node* node)
{
    if (!node) {
        return engine::Point();
    }
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}
