/*
 * An ordered list of reference-counted objects that holds one reference per slot. Adding retains,
 * removing releases, and reordering leaves the counts alone. Null is refused on the way in, so
 * stored slots are never null and a null result from a lookup means there was nothing there. Bad
 * indexes are refused, with a log line when the call would have changed the array.
 */
#include "engine/base/Array.h"

#include "engine/base/Console.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

Array* Array::create()
{
    return createWithInit<Array>();
}

// A null source gives an empty array.
Array* Array::createWithArray(const Array* other)
{
    Array* array = create();
    array->addObjectsFromArray(other);
    return array;
}

Array* Array::createWithObjects(const std::vector<Ref*>& objects)
{
    Array* array = create();
    for (Ref* object : objects) {
        // Null entries are logged and skipped, so the result can be shorter than the input.
        array->addObject(object);
    }
    return array;
}

bool Array::init()
{
    return true;
}

Array::~Array()
{
    removeAllObjects();
}

// The pointer is borrowed: retain it if it must outlive its place in the array.
Ref* Array::objectAtIndex(unsigned int index) const
{
    return index < m_objects.size() ? m_objects[index] : nullptr;
}

Ref* Array::lastObject() const
{
    return m_objects.empty() ? nullptr : m_objects.back();
}

Ref* Array::randomObject() const
{
    return m_objects.empty() ? nullptr : m_objects[static_cast<size_t>(std::rand()) % m_objects.size()];
}

bool Array::containsObject(const Ref* object) const
{
    return indexOfObject(object) >= 0;
}

// Compares addresses, not contents, and finds the first match.
int Array::indexOfObject(const Ref* object) const
{
    auto found = std::find(m_objects.begin(), m_objects.end(), object);
    return found == m_objects.end() ? -1 : static_cast<int>(found - m_objects.begin());
}

void Array::addObject(Ref* object)
{
    if (!object) {
        Console::log("Array: null object not added");
        return;
    }
    object->retain();
    m_objects.push_back(object);
}

void Array::addObjectsFromArray(const Array* other)
{
    if (!other) {
        return;
    }
    // The copy allows an array to be added to itself: [A, B] becomes [A, B, A, B]. Walking the
    // live vector while it grows would invalidate the iterators.
    std::vector<Ref*> copy = other->m_objects;
    for (Ref* object : copy) {
        addObject(object);
    }
}

void Array::insertObject(Ref* object, unsigned int index)
{
    // An index equal to the count is allowed and appends.
    if (!object || index > m_objects.size()) {
        Console::log("Array: insert at %u of %zu refused", index, m_objects.size());
        return;
    }
    object->retain();
    m_objects.insert(m_objects.begin() + index, object);
}

void Array::replaceObjectAtIndex(unsigned int index, Ref* object)
{
    if (!object || index >= m_objects.size()) {
        Console::log("Array: replace at %u of %zu refused", index, m_objects.size());
        return;
    }
    // The new object is retained before the old one is released, because both may be the same
    // object and releasing first could destroy it.
    object->retain();
    Ref* old = m_objects[index];
    m_objects[index] = object;
    old->release();
}

// Removes only the first occurrence; an object added twice stays once, with its second reference.
void Array::removeObject(Ref* object)
{
    int index = indexOfObject(object);
    if (index >= 0) {
        removeObjectAtIndex(static_cast<unsigned int>(index));
    }
}

void Array::removeObjectAtIndex(unsigned int index)
{
    if (index >= m_objects.size()) {
        Console::log("Array: remove at %u of %zu refused", index, m_objects.size());
        return;
    }
    // The slot is erased before the release, so code run by the object's destruction sees an array
    // that no longer contains it.
    Ref* old = m_objects[index];
    m_objects.erase(m_objects.begin() + index);
    old->release();
}

void Array::removeLastObject()
{
    // The check keeps count() - 1 from going below zero on an empty array.
    if (!m_objects.empty()) {
        removeObjectAtIndex(count() - 1);
    }
}

void Array::removeAllObjects()
{
    std::vector<Ref*> old;
    // The array is already empty when the releases begin, so code they trigger can use it without
    // disturbing this loop.
    old.swap(m_objects);
    for (Ref* object : old) {
        object->release();
    }
}

void Array::exchangeObjectAtIndex(unsigned int first, unsigned int second)
{
    if (first >= m_objects.size() || second >= m_objects.size()) {
        Console::log("Array: exchange of %u and %u of %zu refused", first, second, m_objects.size());
        return;
    }
    // Both objects stay in the array, so no retain or release is needed.
    std::swap(m_objects[first], m_objects[second]);
}

void Array::reverseObjects()
{
    std::reverse(m_objects.begin(), m_objects.end());
}

} // namespace engine
