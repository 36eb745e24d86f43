/*
 * Gives handlers empty defaults, so a subclass overrides just the calls it needs, and takes a
 * handler off its dispatcher when it is destroyed while registered.
 */
#include "engine/core/TouchDelegate.h"

#include "engine/core/TouchDispatcher.h"

namespace engine {

TouchDelegate::~TouchDelegate()
{
    if (m_touchSlot.owner) {
        static_cast<TouchDispatcher*>(const_cast<void*>(m_touchSlot.owner))->forget(this);
    }
}

bool TouchDelegate::ccTouchBegan(Touch*, TouchEvent*)
{
    // Declines the touch, so a targeted handler without its own version gets no moves, end or
    // cancel.
    return false;
}

void TouchDelegate::ccTouchMoved(Touch*, TouchEvent*) {}

void TouchDelegate::ccTouchEnded(Touch*, TouchEvent*) {}

void TouchDelegate::ccTouchCancelled(Touch*, TouchEvent*) {}

void TouchDelegate::ccTouchesBegan(Set*, TouchEvent*) {}

void TouchDelegate::ccTouchesMoved(Set*, TouchEvent*) {}

void TouchDelegate::ccTouchesEnded(Set*, TouchEvent*) {}

void TouchDelegate::ccTouchesCancelled(Set*, TouchEvent*) {}

} // namespace engine
