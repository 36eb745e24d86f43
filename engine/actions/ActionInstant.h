#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine {

// Happens at once: the first step calls update(1) and the action is done.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }
    void update(float t) override;

protected:
    bool m_done = false;
};

} // namespace engine
