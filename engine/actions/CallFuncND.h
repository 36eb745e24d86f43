#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Selectors.h"

#include <functional>

namespace engine {

// Calls a method of a target (retained until the action goes) or a function with the node the
// action runs on and a data pointer (not owned).
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);
    static CallFuncND* create(std::function<void(Node*, void*)> function, void* data);

    ~CallFuncND() override;
    bool init(Ref* target, SEL_CallFuncND selector, std::function<void(Node*, void*)> function, void* data);
    CallFuncND* clone() const override;
    CallFuncND* reverse() const override;
    void update(float t) override;

private:
    Ref* m_selectorTarget = nullptr;
    SEL_CallFuncND m_selector = nullptr;
    std::function<void(Node*, void*)> m_function;
    void* m_data = nullptr;
};

} // namespace engine
