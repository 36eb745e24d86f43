/*
 * Lets its duration pass without touching the target; the inherited elapsed time alone ends it,
 * and its reverse is an equal wait.
 */
#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    return createWithInit<DelayTime>(duration);
}

bool DelayTime::init(float duration)
{
    return initWithDuration(duration);
}

DelayTime* DelayTime::clone() const
{
    return create(m_duration);
}

DelayTime* DelayTime::reverse() const
{
    return create(m_duration);
}

void DelayTime::update(float) {}

} // namespace engine
