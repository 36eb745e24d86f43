#pragma once

#include <vector>

namespace engine {

class Ref;

// Objects a manager lets go of once it no longer walks its lists. Releasing may free objects
// whose destructors come back and add more; the outer release() releases those too. Its storage
// is kept, so a steady frame allocates nothing.
class ReleaseQueue {
public:
    void push(Ref* object) { m_objects.push_back(object); }
    void release();

private:
    std::vector<Ref*> m_objects;
    bool m_releasing = false;
};

} // namespace engine
