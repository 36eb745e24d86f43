#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Restarts an interval action (retained) whenever it ends; never done. Time left over at the end
// of a run carries into the next.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);

    ~RepeatForever() override;
    bool init(ActionInterval* action);
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;
};

} // namespace engine
