#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

namespace engine {
class Node;
}

// Geometry and node helpers shared by the screens.

// The overlap of two rectangles; width or height is negative when they do not overlap.
engine::Rect getIntersectsRect(const engine::Rect& a, const engine::Rect& b);

// Direction from p1 to p2 in degrees, 0 when the points share x or y.
float getAngle(const engine::Point& p1, const engine::Point& p2);

// Scales node to size; keeping the ratio takes the smaller of the two factors.
void setScaleWithSize(engine::Node* node, const engine::Size& size, bool keepRatio);
