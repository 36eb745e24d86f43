/*
 * Sets the position from the recorded start plus a share of delta, so rounding does not build up,
 * but position changes made elsewhere meanwhile are overwritten.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Point& delta)
{
    return createWithInit<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, const Point& delta)
{
    m_delta = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const
{
    return create(m_duration, m_delta);
}

MoveBy* MoveBy::reverse() const
{
    return create(m_duration, -m_delta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at each start, so a rerun moves on from the new position.
    m_start = target->getPosition();
}

void MoveBy::update(float t)
{
    if (m_target) {
        m_target->setPosition(m_start + m_delta * t);
    }
}

} // namespace engine
