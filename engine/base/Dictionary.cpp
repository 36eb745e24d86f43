/*
 * Implements an insertion-ordered map by pairing a list of elements with two hash indexes, one for
 * text keys and one for integer keys, that hold iterators into the list. Look-ups go through an
 * index, while iteration and key listing walk the list. An element owns one reference to its
 * value, taken in setObject() and given back on replacement, removal or destruction. A change to
 * the list must be matched in the index of the same key type, because an entry left behind would
 * hold a dangling iterator.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Console.h"
#include "engine/base/Double.h"
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"

#include <cmath>

namespace engine {

Dictionary* Dictionary::create()
{
    return createWithInit<Dictionary>();
}

Dictionary* Dictionary::createWithDictionary(const Dictionary* other)
{
    Dictionary* copy = create();
    if (other) {
        // Walking the source in list order gives the copy the same insertion order; a null source
        // gives an empty dictionary.
        for (const Element& element : *other) {
            if (element.hasIntKey()) {
                copy->setObject(element.getObject(), element.getIntKey());
            } else {
                copy->setObject(element.getObject(), element.getStrKey());
            }
        }
    }
    return copy;
}

bool Dictionary::init()
{
    return true;
}

Dictionary::~Dictionary()
{
    removeAllObjects();
}

void Dictionary::setObject(Ref* object, const std::string& key)
{
    if (!object) {
        Console::log("Dictionary: null object for key \"%s\" not set", key.c_str());
        return;
    }
    // Retained before the old value is released: setting the same object again when the dictionary
    // holds its only reference takes the count 1, 2, 1 instead of down to 0.
    object->retain();
    auto found = m_strIndex.find(key);
    if (found != m_strIndex.end()) {
        Ref* old = found->second->m_object;
        found->second->m_object = object;
        // Released last, once the element points at the new value, since a destructor run here may
        // read this dictionary.
        old->release();
        return;
    }
    Element element;
    element.m_strKey = key;
    element.m_object = object;
    // List iterators stay valid while other elements come and go, which is what lets the index
    // store them.
    m_strIndex[key] = m_elements.insert(m_elements.end(), element);
}

void Dictionary::setObject(Ref* object, intptr_t key)
{
    if (!object) {
        Console::log("Dictionary: null object for key %ld not set", static_cast<long>(key));
        return;
    }
    object->retain();
    auto found = m_intIndex.find(key);
    if (found != m_intIndex.end()) {
        Ref* old = found->second->m_object;
        found->second->m_object = object;
        old->release();
        return;
    }
    Element element;
    element.m_isIntKey = true;
    element.m_intKey = key;
    element.m_object = object;
    m_intIndex[key] = m_elements.insert(m_elements.end(), element);
}

Ref* Dictionary::objectForKey(const std::string& key) const
{
    auto found = m_strIndex.find(key);
    return found == m_strIndex.end() ? nullptr : found->second->m_object;
}

Ref* Dictionary::objectForKey(intptr_t key) const
{
    auto found = m_intIndex.find(key);
    return found == m_intIndex.end() ? nullptr : found->second->m_object;
}

const String* Dictionary::valueForKey(const std::string& key) const
{
    return asText(objectForKey(key));
}

const String* Dictionary::valueForKey(intptr_t key) const
{
    return asText(objectForKey(key));
}

const String* Dictionary::asText(const Ref* value)
{
    if (const String* text = dynamic_cast<const String*>(value)) {
        return text;
    }
    if (const Integer* number = dynamic_cast<const Integer*>(value)) {
        return String::createWithFormat("%d", number->getValue());
    }
    if (const Float* number = dynamic_cast<const Float*>(value)) {
        // Whole numbers in full, so that large counts and times read back exactly.
        const double exact = number->getExactValue();
        // A Float made from the exact value 16777217 prints "16777217", though its float is
        // 16777216. The limit lies just below 2^53, up to which a double holds every whole number.
        if (std::nearbyint(exact) == exact && std::fabs(exact) < 9.0e15) {
            return String::createWithFormat("%.0f", exact);
        }
        return String::createWithFormat("%g", static_cast<double>(number->getValue()));
    }
    if (const Double* number = dynamic_cast<const Double*>(value)) {
        // 17 significant digits are enough to read the same double back; 0.1 prints as
        // 0.10000000000000001.
        return String::createWithFormat("%.17g", number->getValue());
    }
    if (const Bool* flag = dynamic_cast<const Bool*>(value)) {
        return String::create(flag->getValue() ? "true" : "false");
    }
    return String::create("");
}

void Dictionary::removeObjectForKey(const std::string& key)
{
    auto found = m_strIndex.find(key);
    if (found == m_strIndex.end()) {
        return;
    }
    // The pointer is saved and both containers are updated before release(), so a destructor that
    // comes back finds the key already gone.
    Ref* old = found->second->m_object;
    m_elements.erase(found->second);
    m_strIndex.erase(found);
    old->release();
}

void Dictionary::removeObjectForKey(intptr_t key)
{
    auto found = m_intIndex.find(key);
    if (found == m_intIndex.end()) {
        return;
    }
    Ref* old = found->second->m_object;
    m_elements.erase(found->second);
    m_intIndex.erase(found);
    old->release();
}

void Dictionary::removeAllObjects()
{
    // With the elements moved out and the indexes cleared first, destructors run by the loop see
    // an empty dictionary.
    Elements old;
    old.swap(m_elements);
    m_strIndex.clear();
    m_intIndex.clear();
    for (Element& element : old) {
        element.m_object->release();
    }
}

Array* Dictionary::allKeys() const
{
    Array* keys = Array::create();
    for (const Element& element : m_elements) {
        if (element.m_isIntKey) {
            keys->addObject(Integer::create(static_cast<int>(element.m_intKey)));
        } else {
            keys->addObject(String::create(element.m_strKey));
        }
    }
    return keys;
}

Array* Dictionary::allKeysForObject(const Ref* object) const
{
    Array* keys = Array::create();
    for (const Element& element : m_elements) {
        // Compares addresses, not contents: two Integer objects both holding 5 do not match each
        // other.
        if (element.m_object != object) {
            continue;
        }
        if (element.m_isIntKey) {
            keys->addObject(Integer::create(static_cast<int>(element.m_intKey)));
        } else {
            keys->addObject(String::create(element.m_strKey));
        }
    }
    return keys;
}

} // namespace engine
