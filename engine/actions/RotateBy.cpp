/*
 * Turns the target by a fixed angle, measured from the rotation it has when the action starts.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees)
{
    return createWithInit<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees)
{
    m_degrees = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const
{
    return create(m_duration, m_degrees);
}

RotateBy* RotateBy::reverse() const
{
    return create(m_duration, -m_degrees);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t)
{
    // Computed from the stored start, so rounding doesn't build up over frames: from 30 by 90
    // degrees, t = 0.5 gives 75.
    if (m_target) {
        m_target->setRotation(m_start + m_degrees * t);
    }
}

} // namespace engine
