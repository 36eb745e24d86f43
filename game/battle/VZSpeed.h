#pragma once

#include "engine/actions/Action.h"

namespace engine {
class ActionInterval;
class Invocation;
}

// Steps an inner interval action at a changeable frame interval: slow motion (changeFps) and
// hit-stop (pause, a number of steps swallowed). The inner action was made for the base
// interval; played at a longer current interval it advances proportionally slower.
class VZSpeed : public engine::Action {
public:
    static VZSpeed* create(engine::ActionInterval* action, float baseInterval);

    VZSpeed();
    ~VZSpeed() override;
    bool init(engine::ActionInterval* action, float baseInterval);

    virtual VZSpeed* copyWithZone() const;
    bool isDone() const override;
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void step(float dt) override;
    virtual VZSpeed* reverse() const;
    virtual bool getISPause() const { return m_isPause; }
    virtual void setISPause(bool pause) { m_isPause = pause; }
    virtual engine::Invocation* getFrameInvocation() const { return m_frameInvocation; }
    virtual void setFrameInvocation(engine::Invocation* invocation);
    virtual engine::Invocation* getFpsChange() const { return m_fpsChange; }
    virtual void setFpsChange(engine::Invocation* invocation);

    VZSpeed* clone() const override { return copyWithZone(); }

    // Plays at `interval` for `seconds`, then at the base interval again.
    void changeFps(float interval, float seconds);
    // Swallows the next `frames` steps.
    void pause(int frames);
    void setInnerAction(engine::ActionInterval* action);
    engine::ActionInterval* getInnerAction() const { return m_inner; }

    float getBaseInterval() const { return m_baseInterval; }
    float getCurrentInterval() const { return m_currentInterval; }
    float getChangeTime() const { return m_changeTime; }
    int getHoldFrames() const { return m_holdFrames; }

private:
    engine::ActionInterval* m_inner = nullptr;
    float m_baseInterval = 1.0f / 30;
    float m_currentInterval = 1.0f / 30;
    float m_changeTime = 0;
    int m_holdFrames = 0;
    bool m_isPause = false;
    engine::Invocation* m_frameInvocation = nullptr;
    engine::Invocation* m_fpsChange = nullptr;
};
