#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position)
{
    return createWithInit<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Point& position)
{
    m_end = position;
    return initWithDuration(duration);
}

MoveTo* MoveTo::clone() const
{
    return create(m_duration, m_end);
}

ActionInterval* MoveTo::reverse() const
{
    return nullptr;
}

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float t)
{
    if (m_target) {
        m_target->setPosition(m_start + (m_end - m_start) * t);
    }
}

} // namespace engine
