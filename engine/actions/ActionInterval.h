#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// An action over a duration. Each step adds dt to the elapsed time and calls update with the
// fraction done, reaching exactly 1 on the last step.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    float getElapsed() const { return m_elapsed; }

protected:
    float m_elapsed = 0;
};

} // namespace engine
