#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action (retained) a number of times in a row.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    ~Repeat() override;
    bool init(FiniteTimeAction* action, unsigned int times);
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    FiniteTimeAction* getInnerAction() const { return m_inner; }

private:
    FiniteTimeAction* m_inner = nullptr;
    unsigned int m_times = 0;
    unsigned int m_completed = 0;
};

} // namespace engine
