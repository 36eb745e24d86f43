#pragma once

#include "engine/actions/Speed.h"

// Temporary stand-in until the battle engine exists: steps its inner action as if at one frame
// per interval; changeFps uses another interval for some seconds, then the first again.
class VZSpeed : public engine::Speed {
public:
    static VZSpeed* create(engine::ActionInterval* action, float interval);

    VZSpeed();
    ~VZSpeed() override;

    void changeFps(float interval, float seconds);
    void step(float dt) override;

private:
    float m_interval = 1.0f / 30;
    float m_changedSeconds = 0;
};
