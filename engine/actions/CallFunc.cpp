/*
 * Runs a stored callback on update: a member selector on a retained target, or else a function
 * object. Either create fills one form and leaves the other empty; clones retain the same target
 * and copy the function.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector)
{
    return createWithInit<CallFunc>(target, selector, std::function<void()>());
}

CallFunc* CallFunc::create(std::function<void()> function)
{
    return createWithInit<CallFunc>(static_cast<Ref*>(nullptr), static_cast<SEL_CallFunc>(nullptr), std::move(function));
}

CallFunc::~CallFunc()
{
    if (m_selectorTarget) {
        m_selectorTarget->release();
    }
}

bool CallFunc::init(Ref* target, SEL_CallFunc selector, std::function<void()> function)
{
    assignRetained(m_selectorTarget, target);
    m_selector = selector;
    m_function = std::move(function);
    return true;
}

CallFunc* CallFunc::clone() const
{
    return createWithInit<CallFunc>(m_selectorTarget, m_selector, m_function);
}

CallFunc* CallFunc::reverse() const
{
    // The reverse is an equal call, so a reversed group still makes it.
    return clone();
}

void CallFunc::update(float)
{
    // Marked done before the call, so a callback that looks at the action finds it finished.
    m_done = true;
    if (m_selectorTarget && m_selector) {
        (m_selectorTarget->*m_selector)();
    } else if (m_function) {
        m_function();
    }
}

} // namespace engine
