#pragma once

#include "engine/base/Ref.h"

#include <unordered_set>
#include <vector>

namespace engine {

// Unique retained objects, iterated in the order they were added.
class Set : public Ref {
public:
    static Set* create();

    bool init();
    ~Set() override;

    unsigned int count() const { return static_cast<unsigned int>(m_order.size()); }
    bool containsObject(const Ref* object) const;
    // The first object added that is still there, or nothing.
    Ref* anyObject() const;
    void addObject(Ref* object);
    void removeObject(Ref* object);
    void removeAllObjects();

    const std::vector<Ref*>& getObjects() const { return m_order; }
    std::vector<Ref*>::const_iterator begin() const { return m_order.begin(); }
    std::vector<Ref*>::const_iterator end() const { return m_order.end(); }

private:
    std::vector<Ref*> m_order;
    std::unordered_set<const Ref*> m_members;
};

} // namespace engine
