#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

namespace engine {

class Array;
class String;

// Map from text or integer keys to retained objects that iterates in insertion order. Setting an
// existing key replaces its value in place; text key "1" and integer key 1 are different keys.
class Dictionary : public Ref {
public:
    class Element {
    public:
        bool hasIntKey() const { return m_isIntKey; }
        const std::string& getStrKey() const { return m_strKey; }
        intptr_t getIntKey() const { return m_intKey; }
        Ref* getObject() const { return m_object; }

    private:
        friend class Dictionary;
        bool m_isIntKey = false;
        std::string m_strKey;
        intptr_t m_intKey = 0;
        Ref* m_object = nullptr;
    };
    using Elements = std::list<Element>;

    static Dictionary* create();
    // A shallow copy: the same values, retained again.
    static Dictionary* createWithDictionary(const Dictionary* other);

    bool init();
    ~Dictionary() override;

    unsigned int count() const { return static_cast<unsigned int>(m_elements.size()); }

    void setObject(Ref* object, const std::string& key);
    void setObject(Ref* object, const char* key) { setObject(object, std::string(key)); }
    void setObject(Ref* object, intptr_t key);
    Ref* objectForKey(const std::string& key) const;
    Ref* objectForKey(const char* key) const { return objectForKey(std::string(key)); }
    Ref* objectForKey(intptr_t key) const;
    // The value as text: a String as is, an Integer/Float/Double/Bool printed, otherwise "".
    const String* valueForKey(const std::string& key) const;
    const String* valueForKey(intptr_t key) const;
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(const char* key) { removeObjectForKey(std::string(key)); }
    void removeObjectForKey(intptr_t key);
    void removeAllObjects();

    // Keys in insertion order, as String or Integer objects.
    Array* allKeys() const;
    Array* allKeysForObject(const Ref* object) const;

    Elements::const_iterator begin() const { return m_elements.begin(); }
    Elements::const_iterator end() const { return m_elements.end(); }

private:
    static const String* asText(const Ref* value);

    Elements m_elements;
    std::unordered_map<std::string, Elements::iterator> m_strIndex;
    std::unordered_map<intptr_t, Elements::iterator> m_intIndex;
};

} // namespace engine
