/*
 * Blends opacity from the value read at start to a fixed end; the start value is unknown until
 * then, so there is no reverse.
 */
#include "engine/actions/FadeTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity)
{
    return createWithInit<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity)
{
    m_end = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const
{
    return create(m_duration, m_end);
}

ActionInterval* FadeTo::reverse() const
{
    return nullptr;
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (m_target) {
        // The difference is computed as int, so fading down works: 200 to 100 at t = 0.25 gives
        // 175.
        m_target->setOpacity(static_cast<uint8_t>(std::lround(m_start + (m_end - m_start) * t)));
    }
}

} // namespace engine
