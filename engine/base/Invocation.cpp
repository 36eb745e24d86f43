/*
 * Binds a target to a member callback and calls it with a sender on demand.
 */
#include "engine/base/Invocation.h"

namespace engine {

Invocation* Invocation::create(Ref* target, SEL_MenuHandler action, unsigned int controlEvents)
{
    return createWithInit<Invocation>(target, action, controlEvents);
}

bool Invocation::init(Ref* target, SEL_MenuHandler action, unsigned int controlEvents)
{
    m_target = target;
    m_action = action;
    m_controlEvents = controlEvents;
    return true;
}

void Invocation::invoke(Ref* sender) const
{
    // An unset target or action makes the call do nothing. The pointer is not cleared when the
    // target dies, so the target must outlive any call.
    if (m_target && m_action) {
        (m_target->*m_action)(sender);
    }
}

} // namespace engine
