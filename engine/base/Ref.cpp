/*
 * Counts references from one at construction and deletes the object when release() takes the count
 * to zero.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"

#include <cassert>

namespace engine {

Ref::Ref() : m_referenceCount(1) {}

Ref::~Ref() = default;

void Ref::retain()
{
    ++m_referenceCount;
}

void Ref::release()
{
    assert(m_referenceCount > 0);
    if (--m_referenceCount == 0) {
        // No member may be touched after this, here or by the caller.
        delete this;
    }
}

Ref* Ref::autorelease()
{
    // The count stays as it is: the pool takes over the caller's reference.
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

unsigned int Ref::getReferenceCount() const
{
    return m_referenceCount;
}

} // namespace engine
