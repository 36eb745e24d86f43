#pragma once

#include "engine/actions/ActionInterval.h"

#include <vector>

namespace engine {

// Base of the actions that run a list of actions (each retained).
class ActionGroup : public ActionInterval {
public:
    ~ActionGroup() override;

protected:
    // Keeps the actions; false, with a log line naming the group, when the list is empty or
    // has a missing action.
    bool keepActions(const std::vector<FiniteTimeAction*>& actions, const char* group);
    std::vector<FiniteTimeAction*> clonedActions() const;
    // The reverse of each action, in the same order; empty when one has no reverse.
    std::vector<FiniteTimeAction*> reversedActions() const;

    // A part ends once the time left to it is below this.
    static constexpr float kTimeEpsilon = 1e-4f;

    std::vector<FiniteTimeAction*> m_actions;
};

} // namespace engine
