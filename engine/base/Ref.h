#pragma once

#include "engine/base/EntrySlot.h"

namespace engine {

class Scheduler;

// Reference-counted base of every engine and game object. A new object holds one reference;
// autorelease() hands that reference to the current autorelease pool, drained once per frame.
class Ref {
public:
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const;

protected:
    Ref();

private:
    friend class Scheduler;

    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    unsigned int m_referenceCount;
    // The scheduler's record of this object's timers.
    EntrySlot m_schedulerSlot;
};

// Retaining assignment used by setters: retains the new value, releases the old one.
template <typename T>
void assignRetained(T*& slot, T* value)
{
    if (value) {
        value->retain();
    }
    if (slot) {
        slot->release();
    }
    slot = value;
}

// Two-phase construction: new, then the virtual init(); an auto-released object or nothing.
template <typename T, typename... Args>
T* createWithInit(Args&&... args)
{
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine
