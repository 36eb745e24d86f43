/*
 * Joins two mirrored power curves, so the reverse keeps the same type and rate.
 */
#include "engine/actions/EaseInOut.h"

#include <cmath>

namespace engine {

EaseInOut* EaseInOut::create(ActionInterval* action, float rate)
{
    return createWithInit<EaseInOut>(action, rate);
}

EaseInOut* EaseInOut::clone() const
{
    return create(m_inner->clone(), m_rate);
}

ActionInterval* EaseInOut::reverse() const
{
    ActionInterval* opposite = m_inner->reverse();
    return opposite ? create(opposite, m_rate) : nullptr;
}

float EaseInOut::ease(float t) const
{
    t *= 2;
    if (t < 1) {
        return 0.5f * std::pow(t, m_rate);
    }
    // With rate 2, t = 0.75 doubles to 1.5 and gives 1 - 0.5 * 0.25 = 0.875.
    return 1 - 0.5f * std::pow(2 - t, m_rate);
}

} // namespace engine
