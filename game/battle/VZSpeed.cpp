/*
 * Wraps an interval action and decides on each step whether, and how far, it advances. Owners set
 * a hold or a slower interval from outside; step consumes both and reports their end through two
 * optional invocations, one for the hold and one for the return to the base interval. The inner
 * action moves only through step, so a held action cannot finish.
 */
#include "game/battle/VZSpeed.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Invocation.h"
#include "game/common/VZLeakUtils.h"

VZSpeed* VZSpeed::create(engine::ActionInterval* action, float baseInterval)
{
    return engine::createWithInit<VZSpeed>(action, baseInterval);
}

VZSpeed::VZSpeed()
{
    VZLeakUtils::share()->addClass("VZSpeed");
}

VZSpeed::~VZSpeed()
{
    if (m_inner) {
        m_inner->release();
    }
    setFrameInvocation(nullptr);
    setFpsChange(nullptr);
    VZLeakUtils::share()->removeClass("VZSpeed");
}

bool VZSpeed::init(engine::ActionInterval* action, float baseInterval)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative
    // intervals.
    if (!action || !(baseInterval > 0)) {
        return false;
    }
    setInnerAction(action);
    m_baseInterval = baseInterval;
    m_currentInterval = baseInterval;
    return true;
}

void VZSpeed::setInnerAction(engine::ActionInterval* action)
{
    engine::assignRetained(m_inner, action);
}

void VZSpeed::setFrameInvocation(engine::Invocation* invocation)
{
    engine::assignRetained(m_frameInvocation, invocation);
}

void VZSpeed::setFpsChange(engine::Invocation* invocation)
{
    engine::assignRetained(m_fpsChange, invocation);
}

VZSpeed* VZSpeed::copyWithZone() const
{
    return create(m_inner->clone(), m_currentInterval);
}

VZSpeed* VZSpeed::reverse() const
{
    engine::ActionInterval* opposite = m_inner->reverse();
    return opposite ? create(opposite, m_currentInterval) : nullptr;
}

bool VZSpeed::isDone() const
{
    return m_inner->isDone();
}

void VZSpeed::startWithTarget(engine::Node* target)
{
    engine::Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void VZSpeed::stop()
{
    m_inner->stop();
    engine::Action::stop();
}

void VZSpeed::changeFps(float interval, float seconds)
{
    // A zero or negative interval leaves the rate as it is, which keeps the divisor in step
    // positive; the time is replaced either way.
    if (interval > 0) {
        m_currentInterval = interval;
    }
    m_changeTime = seconds;
}

void VZSpeed::pause(int frames)
{
    m_holdFrames = frames;
}

void VZSpeed::step(float dt)
{
    // Counted before the pause and hold checks, so slow motion runs out in real time even while
    // the action stands still.
    if (m_changeTime > 0) {
        m_changeTime -= dt;
    }
    if (m_isPause) {
        return;
    }
    if (m_holdFrames > 0) {
        --m_holdFrames;
        // The last swallowed step reports the end but still does not advance: after pause(3) the
        // call comes in the third step and the inner action moves again in the fourth.
        if (m_holdFrames == 0 && m_frameInvocation) {
            m_frameInvocation->invoke(this);
        }
        return;
    }
    if (!(m_changeTime > 0) && m_currentInterval != m_baseInterval) {
        // Restored before the call, so the receiver already sees the base interval, and the two
        // being equal stops the call from repeating.
        m_currentInterval = m_baseInterval;
        if (m_fpsChange) {
            m_fpsChange->invoke(this);
        }
    }
    // With a base of 1/30 and a current interval of 1/15, the inner action gets half of dt.
    m_inner->step(dt * m_baseInterval / m_currentInterval);
}
