/*
 * Runs a FadeTo aimed at opacity 0; its reverse fades to 255, even if the target began half
 * transparent.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    return createWithInit<FadeOut>(duration);
}

bool FadeOut::init(float duration)
{
    return FadeTo::init(duration, 0);
}

FadeOut* FadeOut::clone() const
{
    return create(m_duration);
}

ActionInterval* FadeOut::reverse() const
{
    return FadeIn::create(m_duration);
}

} // namespace engine
