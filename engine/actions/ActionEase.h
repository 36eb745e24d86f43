#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Base of easing wrappers: runs the inner interval action (retained) with a reshaped time.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    bool initWithAction(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return m_inner; }

protected:
    virtual float ease(float t) const = 0;

    ActionInterval* m_inner = nullptr;
};

} // namespace engine
