/*
 * Runs a stored callback with the node the action was started on. The selector's target and that
 * node are separate objects: the first is retained by this action, the second comes from the
 * start.
 */
#include "engine/actions/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector)
{
    return createWithInit<CallFuncN>(target, selector, std::function<void(Node*)>());
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return createWithInit<CallFuncN>(
        static_cast<Ref*>(nullptr), static_cast<SEL_CallFuncN>(nullptr), std::move(function));
}

CallFuncN::~CallFuncN()
{
    if (m_selectorTarget) {
        m_selectorTarget->release();
    }
}

bool CallFuncN::init(Ref* target, SEL_CallFuncN selector, std::function<void(Node*)> function)
{
    assignRetained(m_selectorTarget, target);
    m_selector = selector;
    m_function = std::move(function);
    return true;
}

CallFuncN* CallFuncN::clone() const
{
    return createWithInit<CallFuncN>(m_selectorTarget, m_selector, m_function);
}

CallFuncN* CallFuncN::reverse() const
{
    // Reversing gives the same call again, not one that undoes it.
    return clone();
}

void CallFuncN::update(float)
{
    m_done = true;
    // The selector wins when both its parts are set; with neither form usable, the action just
    // finishes.
    if (m_selectorTarget && m_selector) {
        (m_selectorTarget->*m_selector)(m_target);
    } else if (m_function) {
        m_function(m_target);
    }
}

} // namespace engine
