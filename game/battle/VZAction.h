#pragma once

#include "engine/base/Ref.h"

namespace engine {
class FiniteTimeAction;
}

class VZAnimate;
class VZAnimateData;
class VZSpeed;

// One named animation of a role, resolved into sprite frames once and played any number of
// times: each play gets a new speed wrapper around the same animate.
class VZAction : public engine::Ref {
public:
    // Which of a frame's three pictures the animation shows.
    enum Mode { kModeRole = 0, kModeEffectUp = 1, kModeEffectDown = 2 };

    static VZAction* create();

    VZAction();
    ~VZAction() override;
    bool init();

    virtual VZAnimate* getAnimate() const { return m_animate; }
    virtual void setAnimate(VZAnimate* animate);

    // Frames missing from the sprite-frame cache are skipped with a trace.
    void initWithAnimata(VZAnimateData* data, int mode);
    // A new speed wrapper around the animation followed by `endAction` (when given), repeated
    // forever when `loop`; it replaces the wrapper kept from the last play.
    VZSpeed* getActionWithCallBack(engine::FiniteTimeAction* endAction, bool loop = false);
    // The current interval of the kept wrapper.
    void setAnimateTime(float seconds);

    float getAnimateTime() const { return m_animateTime; }
    VZSpeed* getSpeed() const { return m_speed; }

private:
    VZAnimate* m_animate = nullptr;
    float m_animateTime = 1.0f / 30;
    VZSpeed* m_speed = nullptr;
};
