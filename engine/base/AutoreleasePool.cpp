/*
 * Keeps one process-wide list of objects that are each owed a release, filled by
 * Ref::autorelease() and emptied by clear().
 */
#include "engine/base/AutoreleasePool.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance()
{
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object)
{
    // Duplicates are kept on purpose: an object added twice handed over two references and is
    // released twice.
    m_objects.push_back(object);
}

void AutoreleasePool::clear()
{
    // Releasing may autorelease new objects; those wait for the next drain.
    std::vector<Ref*> drained;
    // Swapping first leaves the member empty, so an addObject() made by a destructor cannot
    // invalidate the loop below.
    drained.swap(m_objects);
    for (Ref* object : drained) {
        object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

size_t AutoreleasePool::size() const
{
    return m_objects.size();
}

} // namespace engine
