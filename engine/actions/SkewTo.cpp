/*
 * Moves the target's skew on both axes linearly to fixed angles. The starting angles are read when
 * the action starts, so one action can run again from a different skew.
 */
#include "engine/actions/SkewTo.h"

#include "engine/scene/Node.h"

namespace engine {

SkewTo* SkewTo::create(float duration, float skewX, float skewY)
{
    return createWithInit<SkewTo>(duration, skewX, skewY);
}

bool SkewTo::init(float duration, float skewX, float skewY)
{
    m_endX = skewX;
    m_endY = skewY;
    return initWithDuration(duration);
}

SkewTo* SkewTo::clone() const
{
    return create(m_duration, m_endX, m_endY);
}

ActionInterval* SkewTo::reverse() const
{
    // The starting skew is unknown until a run begins, so no opposite can be built.
    return nullptr;
}

void SkewTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getSkewX();
    m_startY = target->getSkewY();
}

void SkewTo::update(float t)
{
    if (m_target) {
        // From 10 to 30, t = 0.5 gives 20.
        m_target->setSkewX(m_startX + (m_endX - m_startX) * t);
        m_target->setSkewY(m_startY + (m_endY - m_startY) * t);
    }
}

} // namespace engine
