#pragma once

#include "engine/actions/ActionGroup.h"

#include <initializer_list>
#include <vector>

namespace engine {

// Runs its actions together (each retained); lasts as long as the longest.
class Spawn : public ActionGroup {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);

    bool init(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<bool> m_finished;
};

} // namespace engine
