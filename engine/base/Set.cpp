/*
 * Keeps each object both in a hash set for quick membership tests and in a vector for order, with
 * one reference held per object; adding and removing change the two together.
 */
#include "engine/base/Set.h"

#include <algorithm>

namespace engine {

Set* Set::create()
{
    return createWithInit<Set>();
}

bool Set::init()
{
    return true;
}

Set::~Set()
{
    removeAllObjects();
}

bool Set::containsObject(const Ref* object) const
{
    return m_members.count(object) > 0;
}

Ref* Set::anyObject() const
{
    return m_order.empty() ? nullptr : m_order.front();
}

void Set::addObject(Ref* object)
{
    if (!object || !m_members.insert(object).second) {
        return;
    }
    object->retain();
    m_order.push_back(object);
}

void Set::removeObject(Ref* object)
{
    if (!m_members.erase(object)) {
        return;
    }
    m_order.erase(std::find(m_order.begin(), m_order.end(), object));
    object->release();
}

void Set::removeAllObjects()
{
    std::vector<Ref*> old;
    // Emptied before anything is released, so a destructor that reaches back into the set finds it
    // empty.
    old.swap(m_order);
    m_members.clear();
    for (Ref* object : old) {
        object->release();
    }
}

} // namespace engine
