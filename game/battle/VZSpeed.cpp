#include "game/battle/VZSpeed.h"

#include "game/common/VZLeakUtils.h"

namespace {

const float kFrame = 1.0f / 30;

} // namespace

VZSpeed* VZSpeed::create(engine::ActionInterval* action, float interval)
{
    VZSpeed* speed = engine::createWithInit<VZSpeed>(action, kFrame / interval);
    if (speed) {
        speed->m_interval = interval;
    }
    return speed;
}

VZSpeed::VZSpeed()
{
    VZLeakUtils::share()->addClass("VZSpeed");
}

VZSpeed::~VZSpeed()
{
    VZLeakUtils::share()->removeClass("VZSpeed");
}

void VZSpeed::changeFps(float interval, float seconds)
{
    setSpeed(kFrame / interval);
    m_changedSeconds = seconds;
}

void VZSpeed::step(float dt)
{
    engine::Speed::step(dt);
    if (m_changedSeconds > 0) {
        m_changedSeconds -= dt;
        if (m_changedSeconds <= 0) {
            setSpeed(kFrame / m_interval);
        }
    }
}
