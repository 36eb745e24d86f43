/*
 * Multiplies the target's scale on each axis by a factor, moving linearly from the scale found at
 * the start to the product. The single-factor create uses the same value for both axes.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY)
{
    return createWithInit<ScaleBy>(duration, scaleX, scaleY);
}

bool ScaleBy::init(float duration, float scaleX, float scaleY)
{
    m_byX = scaleX;
    m_byY = scaleY;
    return initWithDuration(duration);
}

ScaleBy* ScaleBy::clone() const
{
    return create(m_duration, m_byX, m_byY);
}

ScaleBy* ScaleBy::reverse() const
{
    // Reciprocal factors undo the change: a factor of 4 is reversed by 0.25.
    return create(m_duration, 1 / m_byX, 1 / m_byY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleBy::update(float t)
{
    if (m_target) {
        // From a scale of 2 with a factor of 3 the goal is 6, so t = 0.5 gives 4.
        m_target->setScaleX(m_startX + (m_startX * m_byX - m_startX) * t);
        m_target->setScaleY(m_startY + (m_startY * m_byY - m_startY) * t);
    }
}

} // namespace engine
