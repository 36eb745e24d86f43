/*
 * Passes time on to an inner interval action after multiplying it by a factor. It keeps no clock
 * of its own: the inner action decides when the whole is done.
 */
#include "engine/actions/Speed.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Console.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed)
{
    return createWithInit<Speed>(action, speed);
}

Speed::~Speed()
{
    if (m_inner) {
        m_inner->release();
    }
}

bool Speed::init(ActionInterval* action, float speed)
{
    if (!action) {
        Console::log("Speed: missing action; not created");
        return false;
    }
    action->retain();
    m_inner = action;
    m_speed = speed;
    return true;
}

Speed* Speed::clone() const
{
    // The inner action is cloned too, so the copies don't share a running state.
    return create(m_inner->clone(), m_speed);
}

Speed* Speed::reverse() const
{
    ActionInterval* opposite = m_inner->reverse();
    return opposite ? create(opposite, m_speed) : nullptr;
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void Speed::stop()
{
    m_inner->stop();
    Action::stop();
}

void Speed::step(float dt)
{
    // The factor is read on each step, so a change applies from the next one on. At speed 2, a dt
    // of 0.1 advances the inner action by 0.2.
    m_inner->step(dt * m_speed);
}

bool Speed::isDone() const
{
    return m_inner->isDone();
}

} // namespace engine
