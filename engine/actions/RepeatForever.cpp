/*
 * Drives an inner interval action through step instead of update, and starts it again each time it
 * reports that it is done. The inner action keeps its own clock, which is where the surplus of a
 * finished run is read.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/base/Console.h"

#include <algorithm>

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createWithInit<RepeatForever>(action);
}

RepeatForever::~RepeatForever()
{
    if (m_inner) {
        m_inner->release();
    }
}

bool RepeatForever::init(ActionInterval* action)
{
    if (!action) {
        Console::log("RepeatForever: missing action; not created");
        return false;
    }
    action->retain();
    m_inner = action;
    return initWithDuration(action->getDuration());
}

RepeatForever* RepeatForever::clone() const
{
    return create(m_inner->clone());
}

RepeatForever* RepeatForever::reverse() const
{
    // An inner action without a reverse makes the whole loop irreversible.
    ActionInterval* opposite = m_inner->reverse();
    return opposite ? create(opposite) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt)
{
    m_elapsed += dt;
    m_inner->step(dt);
    if (m_inner->isDone()) {
        // Read before the restart, which begins a new run. If a run of length 1 has reached 1.2,
        // the next one starts with a step of 0.2. There is at most one restart per step.
        float over = std::max(0.0f, m_inner->getElapsed() - m_inner->getDuration());
        m_inner->startWithTarget(m_target);
        m_inner->step(over);
    }
}

} // namespace engine
