/*
 * Plays a list of actions side by side inside one interval. All are started together, and update
 * gives each its own progress from the shared time, finishing the shorter ones early. A flag for
 * each action records that it has ended, so that it gets no more updates or stops.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createWithInit<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create({first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions)
{
    if (!keepActions(actions, "Spawn")) {
        return false;
    }
    float duration = 0;
    for (FiniteTimeAction* action : m_actions) {
        duration = std::max(duration, action->getDuration());
    }
    return initWithDuration(duration);
}

Spawn* Spawn::clone() const
{
    return create(clonedActions());
}

Spawn* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed = reversedActions();
    // An empty list means that the actions can't be reversed. The order stays as it is, since they
    // run together.
    return reversed.empty() ? nullptr : create(reversed);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Until this is filled the loops in update and stop cover nothing, because they are also
    // bounded by the size of this list.
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* action : m_actions) {
        action->startWithTarget(target);
    }
}

void Spawn::stop()
{
    for (size_t i = 0; i < m_actions.size() && i < m_finished.size(); ++i) {
        if (!m_finished[i]) {
            m_actions[i]->stop();
            m_finished[i] = true;
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    float now = t * m_duration;
    for (size_t i = 0; i < m_actions.size() && i < m_finished.size(); ++i) {
        if (m_finished[i]) {
            continue;
        }
        FiniteTimeAction* action = m_actions[i];
        // With durations 1 and 4, t = 0.5 gives 2: the first action is finished and the second
        // gets 2 / 4 = 0.5.
        if (t < 1 && now + kTimeEpsilon < action->getDuration()) {
            action->update(now / action->getDuration());
            continue;
        }
        // Flagged before the final update, so a stop of the whole group from inside that update
        // skips this action.
        m_finished[i] = true;
        action->update(1);
        action->stop();
    }
}

} // namespace engine
