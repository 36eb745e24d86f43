#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Selectors.h"

#include <functional>

namespace engine {

// Calls a method of a target (retained until the action goes) or a function with the node the
// action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);

    ~CallFuncN() override;
    bool init(Ref* target, SEL_CallFuncN selector, std::function<void(Node*)> function);
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;
    void update(float t) override;

private:
    Ref* m_selectorTarget = nullptr;
    SEL_CallFuncN m_selector = nullptr;
    std::function<void(Node*)> m_function;
};

} // namespace engine
