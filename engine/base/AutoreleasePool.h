#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Objects handed over by autorelease(); clear() releases each once. The director drains it at
// the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const;

private:
    AutoreleasePool() = default;

    std::vector<Ref*> m_objects;
};

} // namespace engine
