/*
 * Plays one inner action several times within a single interval. Progress over the whole span is
 * turned back into time, which tells how many runs have ended and how far the current one has
 * come. startWithTarget must precede update, as it resets the count and starts the first run.
 */
#include "engine/actions/Repeat.h"

#include "engine/base/Console.h"

#include <algorithm>

namespace engine {

namespace {

const float kTimeEpsilon = 1e-4f;

} // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    return createWithInit<Repeat>(action, times);
}

Repeat::~Repeat()
{
    if (m_inner) {
        m_inner->release();
    }
}

bool Repeat::init(FiniteTimeAction* action, unsigned int times)
{
    if (!action) {
        Console::log("Repeat: missing action; not created");
        return false;
    }
    action->retain();
    m_inner = action;
    m_times = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const
{
    return create(m_inner->clone(), m_times);
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* opposite = m_inner->reverse();
    return opposite ? create(opposite, m_times) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    if (m_times > 0) {
        m_inner->startWithTarget(target);
    }
}

void Repeat::stop()
{
    // Marking every run as completed keeps a second stop from reaching the inner action again.
    if (m_completed < m_times) {
        m_inner->stop();
        m_completed = m_times;
    }
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    float now = t * m_duration;
    float length = m_inner->getDuration();
    // With an inner length of 2 and 3 times, t = 0.75 gives 4.5: the second run ends at 4 and the
    // third gets 4.5 / 2 - 2 = 0.25. A zero length ends all runs here, so the division below isn't
    // reached.
    while (m_completed < m_times && (t >= 1 || now + kTimeEpsilon >= length * static_cast<float>(m_completed + 1))) {
        m_inner->update(1);
        m_inner->stop();
        ++m_completed;
        if (m_completed < m_times) {
            m_inner->startWithTarget(m_target);
        }
    }
    if (m_completed < m_times) {
        m_inner->update(std::max(0.0f, now / length - static_cast<float>(m_completed)));
    }
}

} // namespace engine
