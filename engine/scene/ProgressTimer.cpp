/*
 * Draws the part of a sprite that a percentage reveals, by attaching a point test to the sprite's
 * own draw description. setPercentage works out the sweep's angle and edge direction in advance,
 * and the radial test reads them for each point. draw lets the sprite describe itself, then
 * replaces colour, opacity and mask; the mask leads through isPointShown to the radial or the bar
 * test. The sprite is retained but not added as a child, so the timer's transform places it.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    return createWithInit<ProgressTimer>(sprite);
}

ProgressTimer::~ProgressTimer()
{
    if (m_sprite) {
        m_sprite->release();
    }
}

bool ProgressTimer::init(Sprite* sprite)
{
    if (!Node::init()) {
        return false;
    }
    m_anchorPoint = Point(0.5f, 0.5f);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    assignRetained(m_sprite, sprite);
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage)
{
    m_percentage = std::min(100.0f, std::max(0.0f, percentage));
    // One percent is 3.6 degrees, so 25 gives 90 and an edge pointing to (1, 0). The angle starts
    // at straight up, which is why x takes the sine and y the cosine.
    m_sweepDegrees = m_percentage * 3.6f;
    const double radians = m_sweepDegrees * M_PI / 180;
    m_sweepX = std::sin(radians);
    m_sweepY = std::cos(radians);
}

bool ProgressTimer::isPointShown(float x, float y) const
{
    // Settled before the shape tests, because a bar with a change rate of 0 on both axes has full
    // extent even at 0 percent.
    if (m_percentage <= 0) {
        return false;
    }
    if (m_percentage >= 100) {
        return true;
    }
    return m_type == Type::RADIAL ? radialShows(x, y) : barShows(x, y);
}

bool ProgressTimer::radialShows(float x, float y) const
{
    const float dx = x - m_midpoint.x * m_contentSize.width;
    const float dy = y - m_midpoint.y * m_contentSize.height;
    // Reversed, the sweep runs counter-clockwise: the mirror image of a clockwise one.
    const double across = m_reverse ? -static_cast<double>(dx) : dx;
    // Which half the point lies in (right of twelve o'clock is the first) and on which side of
    // the sweep's edge decide; a point all but on the vertical or on the edge goes by its angle.
    const double edge = across * m_sweepY - dy * m_sweepX;
    // The tolerance grows with the distance from the midpoint: at (100, 0) it is 0.01.
    const double near = 1e-4 * (std::fabs(across) + std::fabs(dy));
    if (std::fabs(across) <= near || std::fabs(edge) <= near) {
        return sweptByAngle(dx, dy);
    }
    const bool firstHalf = across > 0;
    const bool beforeEdge = edge < 0;
    // Up to half a turn both conditions must hold, beyond it either is enough. At 75 percent the
    // edge points left, and (-10, -10) is shown: it is not in the first half, but its edge value
    // is -10.
    return m_sweepDegrees <= 180 ? firstHalf && beforeEdge : firstHalf || beforeEdge;
}

bool ProgressTimer::sweptByAngle(float dx, float dy) const
{
    // Clockwise angle from straight up, 0..360.
    float degrees = std::atan2(dx, dy) * 180.0f / static_cast<float>(M_PI);
    if (degrees < 0) {
        degrees += 360;
    }
    if (m_reverse) {
        // The remainder keeps straight up at 0 when reversed; 360 would fall outside every sweep.
        degrees = std::fmod(360 - degrees, 360.0f);
    }
    return degrees < m_sweepDegrees;
}

bool ProgressTimer::barShows(float x, float y) const
{
    const float fraction = m_percentage / 100;
    const float point[2] = {
        m_contentSize.width > 0 ? x / m_contentSize.width : 0,
        m_contentSize.height > 0 ? y / m_contentSize.height : 0};
    const float mid[2] = {m_midpoint.x, m_midpoint.y};
    const float rate[2] = {m_barChangeRate.x, m_barChangeRate.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A rate of 1 grows the axis from nothing, a rate of 0 keeps it full. At 25 percent, rate
        // 1 and midpoint 0.5, the extent is 0.25 and the shown range 0.375 to 0.625.
        const float extent = fraction * rate[axis] + (1 - rate[axis]);
        const float midpoint = m_reverse ? 1 - mid[axis] : mid[axis];
        const float low = midpoint * (1 - extent);
        if (point[axis] < low || point[axis] > low + extent) {
            return false;
        }
    }
    return true;
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& nodeToWorld)
{
    ImageDraw draw;
    if (!m_sprite || m_percentage <= 0 || !m_sprite->describeDraw(draw)) {
        return;
    }
    // These assignments must follow describeDraw, which fills in the sprite's own colour and
    // opacity.
    draw.color = getDisplayedColor();
    draw.opacity = static_cast<uint8_t>(getDisplayedOpacity() * m_sprite->getOpacity() / 255);
    draw.mask = [this](float x, float y) { return isPointShown(x, y); };
    renderer->drawImage(nodeToWorld, draw);
}

} // namespace engine
