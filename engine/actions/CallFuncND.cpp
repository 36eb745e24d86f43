/*
 * Runs a stored callback with the running node and a raw data pointer, fixed at creation. Selector
 * and function forms share one init, and clone and reverse both carry the same callback and
 * pointer over.
 */
#include "engine/actions/CallFuncND.h"

namespace engine {

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data)
{
    return createWithInit<CallFuncND>(target, selector, std::function<void(Node*, void*)>(), data);
}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> function, void* data)
{
    return createWithInit<CallFuncND>(
        static_cast<Ref*>(nullptr), static_cast<SEL_CallFuncND>(nullptr), std::move(function), data);
}

CallFuncND::~CallFuncND()
{
    if (m_selectorTarget) {
        m_selectorTarget->release();
    }
}

bool CallFuncND::init(Ref* target, SEL_CallFuncND selector, std::function<void(Node*, void*)> function, void* data)
{
    assignRetained(m_selectorTarget, target);
    m_selector = selector;
    m_function = std::move(function);
    // Only the address is kept and clones share it, so the data must outlive this action and its
    // copies for as long as a callback may use it.
    m_data = data;
    return true;
}

CallFuncND* CallFuncND::clone() const
{
    return createWithInit<CallFuncND>(m_selectorTarget, m_selector, m_function, m_data);
}

CallFuncND* CallFuncND::reverse() const
{
    return clone();
}

void CallFuncND::update(float)
{
    m_done = true;
    if (m_selectorTarget && m_selector) {
        (m_selectorTarget->*m_selector)(m_target, m_data);
    } else if (m_function) {
        m_function(m_target, m_data);
    }
}

} // namespace engine
