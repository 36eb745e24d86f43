#pragma once

#include "engine/base/Point.h"

#include <vector>

namespace engine {
class Node;
}

// The overlap test of attack shapes: polygons given as points in order around them, in world
// coordinates. Side values and crossing points are computed in floating point and truncated to
// whole numbers, as the hit rules define them.

// Whether two shapes overlap (an edge of one crosses an edge of the other, or a corner of one is
// inside the other); the crossing points and inner corners go into `out`, sorted clockwise.
bool PolygonClip(const std::vector<engine::Point>& a, const std::vector<engine::Point>& b,
    std::vector<engine::Point>& out);
// Even-odd rule.
bool IsPointInPolygon(const std::vector<engine::Point>& polygon, const engine::Point& point);
// The crossing point of two segments, when they cross.
bool GetCrossCCPoint(const engine::Point& a1, const engine::Point& a2, const engine::Point& b1,
    const engine::Point& b2, long& x, long& y);
// The segments' bounding boxes overlap, borders included.
bool IsRectCross(const engine::Point& a1, const engine::Point& a2, const engine::Point& b1, const engine::Point& b2);
bool IsLineSegmentCross(const engine::Point& a1, const engine::Point& a2, const engine::Point& b1,
    const engine::Point& b2);
void ClockwiseSortCCPoints(std::vector<engine::Point>& points);

// A node's position in world coordinates (its parent's space converted).
engine::Point worldPositionOf(const engine::Node* node);
