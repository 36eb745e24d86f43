#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    return createWithInit<FadeOut>(duration);
}

bool FadeOut::init(float duration)
{
    return initWithDuration(duration);
}

FadeOut* FadeOut::clone() const
{
    return create(m_duration);
}

ActionInterval* FadeOut::reverse() const
{
    return FadeIn::create(m_duration);
}

void FadeOut::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeOut::update(float t)
{
    if (m_target) {
        m_target->setOpacity(static_cast<uint8_t>(std::lround(m_start + (0 - m_start) * t)));
    }
}

} // namespace engine
