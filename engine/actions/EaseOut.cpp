/*
 * Slows the end of an inner action with a root curve; its reverse eases the reversed inner action
 * in.
 */
#include "engine/actions/EaseOut.h"

#include "engine/actions/EaseIn.h"
#include <cmath>

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    return createWithInit<EaseOut>(action, rate);
}

EaseOut* EaseOut::clone() const
{
    return create(m_inner->clone(), m_rate);
}

ActionInterval* EaseOut::reverse() const
{
    ActionInterval* opposite = m_inner->reverse();
    return opposite ? EaseIn::create(opposite, m_rate) : nullptr;
}

float EaseOut::ease(float t) const
{
    // With rate 2, t = 0.25 gives 0.5.
    return std::pow(t, 1 / m_rate);
}

} // namespace engine
