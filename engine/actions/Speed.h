#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval;

// Runs an interval action (retained) faster or slower; the speed can change while it runs.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);

    ~Speed() override;
    bool init(ActionInterval* action, float speed);
    Speed* clone() const override;
    Speed* reverse() const;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;

    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;
    float m_speed = 1;
};

} // namespace engine
