#pragma once

#include "engine/base/EntrySlot.h"

namespace engine {

class Set;
class Touch;
class TouchDispatcher;
class TouchEvent;

// Receiver of touches. Targeted handlers get one touch per call and claim it by answering true in
// ccTouchBegan; standard handlers get all unswallowed touches of a phase at once.
class TouchDelegate {
public:
    TouchDelegate() = default;
    // A copy is not registered.
    TouchDelegate(const TouchDelegate&) {}
    TouchDelegate& operator=(const TouchDelegate&) { return *this; }
    // A handler that goes while registered (one that is no Ref object) is unregistered.
    virtual ~TouchDelegate();

    virtual bool ccTouchBegan(Touch* touch, TouchEvent* event);
    virtual void ccTouchMoved(Touch* touch, TouchEvent* event);
    virtual void ccTouchEnded(Touch* touch, TouchEvent* event);
    virtual void ccTouchCancelled(Touch* touch, TouchEvent* event);

    virtual void ccTouchesBegan(Set* touches, TouchEvent* event);
    virtual void ccTouchesMoved(Set* touches, TouchEvent* event);
    virtual void ccTouchesEnded(Set* touches, TouchEvent* event);
    virtual void ccTouchesCancelled(Set* touches, TouchEvent* event);

private:
    friend class TouchDispatcher;
    // The dispatcher's record of this handler (the slot's owner is the dispatcher).
    EntrySlot m_touchSlot;
};

} // namespace engine
