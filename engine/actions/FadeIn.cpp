#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    return createWithInit<FadeIn>(duration);
}

bool FadeIn::init(float duration)
{
    return initWithDuration(duration);
}

FadeIn* FadeIn::clone() const
{
    return create(m_duration);
}

ActionInterval* FadeIn::reverse() const
{
    return FadeOut::create(m_duration);
}

void FadeIn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeIn::update(float t)
{
    if (m_target) {
        m_target->setOpacity(static_cast<uint8_t>(std::lround(m_start + (255 - m_start) * t)));
    }
}

} // namespace engine
