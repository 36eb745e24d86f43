#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Selectors.h"

#include <functional>

namespace engine {

// Calls a method of a target (retained until the action goes) or a function.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);

    ~CallFunc() override;
    bool init(Ref* target, SEL_CallFunc selector, std::function<void()> function);
    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void update(float t) override;

private:
    Ref* m_selectorTarget = nullptr;
    SEL_CallFunc m_selector = nullptr;
    std::function<void()> m_function;
};

} // namespace engine
