/*
 * Turns the target to an absolute angle by working out a signed difference at the start and adding
 * a share of it on each update.
 */
#include "engine/actions/RotateTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees)
{
    return createWithInit<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees)
{
    m_end = degrees;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const
{
    return create(m_duration, m_end);
}

ActionInterval* RotateTo::reverse() const
{
    return nullptr;
}

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), 360.0f);
    // fmod keeps the sign, so the difference lies between -360 and 360 and one correction is
    // enough. From 350 to 10 it is -340, which becomes 20; the rotation then ends at 370, the same
    // direction as 10.
    m_delta = std::fmod(m_end - m_start, 360.0f);
    if (m_delta > 180) {
        m_delta -= 360;
    } else if (m_delta < -180) {
        m_delta += 360;
    }
}

void RotateTo::update(float t)
{
    if (m_target) {
        m_target->setRotation(m_start + m_delta * t);
    }
}

} // namespace engine
