/*
 * Plays a list of actions back to back inside one interval. update turns overall progress into
 * time and walks a cursor through the list, starting each action only when its turn comes, so it
 * sees the target as the earlier ones left it. startWithTarget rewinds that cursor and must come
 * first.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions)
{
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions)
{
    return createWithInit<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second)
{
    return create({first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    if (!keepActions(actions, "Sequence")) {
        return false;
    }
    float duration = 0;
    for (FiniteTimeAction* action : m_actions) {
        duration += action->getDuration();
    }
    return initWithDuration(duration);
}

Sequence* Sequence::clone() const
{
    return create(clonedActions());
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed = reversedActions();
    if (reversed.empty()) {
        return nullptr;
    }
    // Each action is already reversed; the order has to flip too, so A, B becomes reversed B,
    // reversed A.
    std::reverse(reversed.begin(), reversed.end());
    return create(reversed);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStart = 0;
    m_currentStarted = false;
}

void Sequence::stop()
{
    // Only the action in progress is stopped: earlier ones were stopped as they ended, later ones
    // haven't started.
    if (m_currentStarted && m_current < m_actions.size()) {
        m_actions[m_current]->stop();
    }
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    float now = t * m_duration;
    while (m_current < m_actions.size()) {
        FiniteTimeAction* action = m_actions[m_current];
        if (!m_currentStarted) {
            action->startWithTarget(m_target);
            m_currentStarted = true;
        }
        float end = m_currentStart + action->getDuration();
        // With durations 1 and 2, t = 0.5 gives 1.5: the first action ends and the second gets 0.5
        // / 2 = 0.25. At t = 1 everything left is run to its end, whatever the rounding.
        if (t < 1 && now + kTimeEpsilon < end) {
            // The tolerance can end an action slightly early, which leaves the time slightly
            // before the next one's start; the clamp turns that into 0.
            action->update(std::max(0.0f, (now - m_currentStart) / action->getDuration()));
            return;
        }
        action->update(1);
        action->stop();
        m_currentStarted = false;
        m_currentStart = end;
        ++m_current;
    }
}

} // namespace engine
