/*
 * Slows the start of an inner action with a power curve; its reverse eases the reversed inner
 * action out.
 */
#include "engine/actions/EaseIn.h"

#include "engine/actions/EaseOut.h"
#include <cmath>

namespace engine {

EaseIn* EaseIn::create(ActionInterval* action, float rate)
{
    return createWithInit<EaseIn>(action, rate);
}

EaseIn* EaseIn::clone() const
{
    return create(m_inner->clone(), m_rate);
}

ActionInterval* EaseIn::reverse() const
{
    ActionInterval* opposite = m_inner->reverse();
    return opposite ? EaseOut::create(opposite, m_rate) : nullptr;
}

float EaseIn::ease(float t) const
{
    // With rate 2, t = 0.5 gives 0.25.
    return std::pow(t, m_rate);
}

} // namespace engine
