/*
 * Detaches the target from its parent in one update; reversing gives a plain copy.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    return createWithInit<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup)
{
    m_cleanup = cleanup;
    return true;
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(m_cleanup);
}

RemoveSelf* RemoveSelf::reverse() const
{
    return clone();
}

void RemoveSelf::update(float)
{
    // The done flag is set first, so this object isn't touched after the removal.
    m_done = true;
    if (m_target) {
        m_target->removeFromParentAndCleanup(m_cleanup);
    }
}

} // namespace engine
