#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace engine {

// Ordered list of retained objects. Out-of-range reads give nothing; out-of-range writes are
// ignored with a log line. Iterate a copy (getObjects()) when the loop may change the array.
class Array : public Ref {
public:
    static Array* create();
    static Array* createWithArray(const Array* other);
    static Array* createWithObjects(const std::vector<Ref*>& objects);

    bool init();
    ~Array() override;

    unsigned int count() const { return static_cast<unsigned int>(m_objects.size()); }
    bool empty() const { return m_objects.empty(); }
    Ref* objectAtIndex(unsigned int index) const;
    Ref* lastObject() const;
    Ref* randomObject() const;
    bool containsObject(const Ref* object) const;
    // -1 when absent.
    int indexOfObject(const Ref* object) const;

    void addObject(Ref* object);
    void addObjectsFromArray(const Array* other);
    void insertObject(Ref* object, unsigned int index);
    void replaceObjectAtIndex(unsigned int index, Ref* object);
    // Removes the first occurrence.
    void removeObject(Ref* object);
    void removeObjectAtIndex(unsigned int index);
    void removeLastObject();
    void removeAllObjects();
    void exchangeObjectAtIndex(unsigned int first, unsigned int second);
    void reverseObjects();

    const std::vector<Ref*>& getObjects() const { return m_objects; }
    std::vector<Ref*>::const_iterator begin() const { return m_objects.begin(); }
    std::vector<Ref*>::const_iterator end() const { return m_objects.end(); }

private:
    std::vector<Ref*> m_objects;
};

} // namespace engine
