/*
 * Runs a FadeTo aimed at opacity 255; its reverse fades to 0, not back to the opacity it started
 * from.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    return createWithInit<FadeIn>(duration);
}

bool FadeIn::init(float duration)
{
    return FadeTo::init(duration, 255);
}

FadeIn* FadeIn::clone() const
{
    return create(m_duration);
}

ActionInterval* FadeIn::reverse() const
{
    return FadeOut::create(m_duration);
}

} // namespace engine
