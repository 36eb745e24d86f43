/*
 * Plain float arithmetic for placing things on screen: the overlap of two rectangles, the
 * direction between two points and the scale that fits a node to a size.
 */
#include "game/app/NodeUtils.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

engine::Rect getIntersectsRect(const engine::Rect& a, const engine::Rect& b)
{
    const float x = std::max(a.getMinX(), b.getMinX());
    const float y = std::max(a.getMinY(), b.getMinY());
    // Spans of 0 to 10 and 6 to 20 start at 6 and give a width of 10 - 6 = 4.
    return engine::Rect(x, y, std::min(a.getMaxX(), b.getMaxX()) - x, std::min(a.getMaxY(), b.getMaxY()) - y);
}

float getAngle(const engine::Point& p1, const engine::Point& p2)
{
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    if (dx == 0 || dy == 0) {
        return 0;
    }
    const float angle = std::atan(std::fabs(dy) / std::fabs(dx)) * 180.0f / static_cast<float>(M_PI);
    // Zero lies along +y and positive angles turn towards +x: offsets (1, 1), (1, -1), (-1, 1) and
    // (-1, -1) give 45, 135, -45 and -135.
    if (dy > 0) {
        return dx > 0 ? 90 - angle : angle - 90;
    }
    return dx > 0 ? angle + 90 : -angle - 90;
}

void setScaleWithSize(engine::Node* node, const engine::Size& size, bool keepRatio)
{
    const engine::Size& content = node ? node->getContentSize() : engine::Size();
    // An empty content size would divide by zero below, so such a node keeps its scale.
    if (!node || content.width == 0 || content.height == 0) {
        return;
    }
    const float scaleX = size.width / content.width;
    const float scaleY = size.height / content.height;
    if (keepRatio) {
        node->setScale(std::min(scaleX, scaleY));
    } else {
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    }
}
