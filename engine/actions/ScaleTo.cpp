/*
 * Moves the target's scale on each axis linearly to a fixed value, from whatever it is when the
 * action starts. The single-value create uses the same goal for both axes.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createWithInit<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    m_endX = scaleX;
    m_endY = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const
{
    return create(m_duration, m_endX, m_endY);
}

ActionInterval* ScaleTo::reverse() const
{
    // The goal doesn't tell which scale the target came from, so there is nothing to go back to.
    return nullptr;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t)
{
    if (m_target) {
        // From 1 to 3, t = 0.25 gives 1.5.
        m_target->setScaleX(m_startX + (m_endX - m_startX) * t);
        m_target->setScaleY(m_startY + (m_endY - m_startY) * t);
    }
}

} // namespace engine
