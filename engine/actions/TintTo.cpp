/*
 * Moves the target's colour to a fixed one, channel by channel, from the colour it has when the
 * action starts.
 */
#include "engine/actions/TintTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

namespace {

uint8_t mix(uint8_t from, uint8_t to, float t)
{
    // The bytes are promoted to int, so a falling channel gives a negative difference: from 200 to
    // 100, t = 0.25 gives 175. With t from 0 to 1 the result stays between the two values and fits
    // a byte.
    return static_cast<uint8_t>(std::lround(from + (to - from) * t));
}

} // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    return createWithInit<TintTo>(duration, red, green, blue);
}

bool TintTo::init(float duration, uint8_t red, uint8_t green, uint8_t blue)
{
    m_end = Color3B(red, green, blue);
    return initWithDuration(duration);
}

TintTo* TintTo::clone() const
{
    return create(m_duration, m_end.r, m_end.g, m_end.b);
}

ActionInterval* TintTo::reverse() const
{
    return nullptr;
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t)
{
    if (m_target) {
        m_target->setColor(Color3B(mix(m_start.r, m_end.r, t), mix(m_start.g, m_end.g, t), mix(m_start.b, m_end.b, t)));
    }
}

} // namespace engine
