/*
 * Repeats an inner action by starting it once and then wrapping its progress round, without
 * restarting it for each pass. step turns elapsed time into overall progress, update maps that to
 * a place within the current pass, and isDone looks at the last progress sent.
 */
#include "game/ui/animation/RepeatDuration.h"

#include "game/common/VZLeakUtils.h"

#include <algorithm>
#include <cmath>

RepeatDuration::RepeatDuration()
{
    VZLeakUtils::share()->addClass("RepeatDuration");
}

RepeatDuration::~RepeatDuration()
{
    if (m_inner) {
        m_inner->release();
    }
    VZLeakUtils::share()->removeClass("RepeatDuration");
}

RepeatDuration* RepeatDuration::create(float duration, engine::FiniteTimeAction* action)
{
    return engine::createWithInit<RepeatDuration>(duration, action);
}

bool RepeatDuration::init(float duration, engine::FiniteTimeAction* action)
{
    if (!action) {
        return false;
    }
    // The reference taken here is given back in the destructor.
    engine::assignRetained(m_inner, action);
    return initWithDuration(duration);
}

RepeatDuration* RepeatDuration::clone() const
{
    // The inner action is cloned too, so the copies share no running state.
    return create(m_duration, m_inner->clone());
}

void RepeatDuration::startWithTarget(engine::Node* target)
{
    engine::ActionInterval::startWithTarget(target);
    // Reset so that an action that already finished can run again.
    m_lastProgress = 0;
    m_inner->startWithTarget(target);
}

void RepeatDuration::stop()
{
    m_inner->stop();
    engine::ActionInterval::stop();
}

void RepeatDuration::step(float dt)
{
    // The engine's own end test: fixed steps add up to a hair under the duration.
    m_elapsed += dt;
    // Exactly 1 is sent at the end, because isDone compares with 1 for equality.
    update(engine::ActionInterval::isDone() ? 1.0f : std::max(0.0f, m_elapsed / m_duration));
}

bool RepeatDuration::isDone() const
{
    return m_lastProgress == 1.0f;
}

void RepeatDuration::update(float t)
{
    m_lastProgress = t;
    const float inner = m_inner->getDuration();
    // An inner action without length would divide by zero, so it is just held at its end.
    if (inner == 0) {
        m_inner->update(1);
        return;
    }
    float whole = 0;
    // With a duration of 5 and an inner length of 2, t = 0.5 gives 1.25: the second pass, a
    // quarter through.
    m_inner->update(std::modf(t * m_duration / inner, &whole));
}
