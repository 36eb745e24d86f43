#pragma once

#include "engine/actions/ActionGroup.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// Runs its actions one after the other (each retained). Instants inside happen when their turn
// is reached, even within one step.
class Sequence : public ActionGroup {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    // Nothing when one of the actions has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    size_t m_current = 0;
    float m_currentStart = 0;
    bool m_currentStarted = false;
};

} // namespace engine
