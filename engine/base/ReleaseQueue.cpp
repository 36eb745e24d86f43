/*
 * Releases queued objects in the order they were pushed, with a flag that turns nested calls away.
 */
#include "engine/base/ReleaseQueue.h"

#include "engine/base/Ref.h"

namespace engine {

void ReleaseQueue::release()
{
    if (m_releasing) {
        return;
    }
    m_releasing = true;
    // Uses an index and rereads size() each round, because a destructor may push() and reallocate
    // the vector.
    for (size_t i = 0; i < m_objects.size(); ++i) {
        m_objects[i]->release();
    }
    m_objects.clear();
    m_releasing = false;
}

} // namespace engine
