#include "engine/core/TouchDelegate.h"

namespace engine {

bool TouchDelegate::ccTouchBegan(Touch*, TouchEvent*)
{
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
