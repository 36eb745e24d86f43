/*
 * Finishes on the first step whatever dt is; starting again clears the done flag, so one instance
 * can be rerun.
 */
#include "engine/actions/ActionInstant.h"

namespace engine {

ActionInstant* ActionInstant::reverse() const
{
    return nullptr;
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float)
{
    m_done = true;
    update(1);
}

void ActionInstant::update(float)
{
    m_done = true;
}

} // namespace engine
