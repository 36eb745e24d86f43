/*
 * Reuses MoveBy's update by turning a fixed end point into a delta at start.
 */
#include "engine/actions/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Point& position)
{
    return createWithInit<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Point& position)
{
    m_end = position;
    return MoveBy::init(duration, Point());
}

MoveTo* MoveTo::clone() const
{
    return create(m_duration, m_end);
}

MoveBy* MoveTo::reverse() const
{
    return nullptr;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Needs the m_start just read by the base: from (2, 3) to (10, 3) gives (8, 0).
    m_delta = m_end - m_start;
}

} // namespace engine
