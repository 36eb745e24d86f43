#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

namespace {

// Fixed steps of 1/30 s add up to a hair under whole durations in floating point.
const float kTimeEpsilon = 1e-4f;

} // namespace

bool ActionInterval::initWithDuration(float duration)
{
    m_duration = std::max(0.0f, duration);
    m_elapsed = 0;
    return true;
}

ActionInterval* ActionInterval::reverse() const
{
    return nullptr;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

void ActionInterval::step(float dt)
{
    m_elapsed += dt;
    update(isDone() ? 1.0f : std::max(0.0f, m_elapsed / m_duration));
}

bool ActionInterval::isDone() const
{
    return m_elapsed + kTimeEpsilon >= m_duration;
}

} // namespace engine
