#include "engine/actions/Sequence.h"

#include "engine/base/Console.h"

#include <algorithm>

namespace engine {

namespace {

const float kTimeEpsilon = 1e-4f;

} // namespace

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

Sequence::~Sequence()
{
    for (FiniteTimeAction* action : m_actions) {
        action->release();
    }
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions)
{
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) {
        Console::log("Sequence: empty or with a missing action; not created");
        return false;
    }
    float duration = 0;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        m_actions.push_back(action);
        duration += action->getDuration();
    }
    return initWithDuration(duration);
}

Sequence* Sequence::clone() const
{
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* action : m_actions) {
        copies.push_back(action->clone());
    }
    return create(copies);
}

Sequence* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* action = (*it)->reverse();
        if (!action) {
            return nullptr;
        }
        reversed.push_back(action);
    }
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
        if (t < 1 && now + kTimeEpsilon < end) {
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
