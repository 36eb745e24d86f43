/*
 * Forwards start, stop and update to a retained inner action that is not stepped itself: the
 * wrapper keeps the clock and hands on the eased fraction.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Console.h"

namespace engine {

ActionEase::~ActionEase()
{
    if (m_inner) {
        m_inner->release();
    }
}

bool ActionEase::initWithAction(ActionInterval* action)
{
    if (!action) {
        Console::log("Ease: missing action; not created");
        return false;
    }
    action->retain();
    m_inner = action;
    // The length is read once, so a later setDuration on the inner action does not change the
    // wrapper's.
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void ActionEase::stop()
{
    m_inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t)
{
    m_inner->update(ease(t));
}

} // namespace engine
