#pragma once

namespace engine {

class Set;
class Touch;
class TouchEvent;

// Receiver of touches. Targeted handlers get one touch per call and claim it by answering true in
// ccTouchBegan; standard handlers get all unswallowed touches of a phase at once.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual bool ccTouchBegan(Touch* touch, TouchEvent* event);
    virtual void ccTouchMoved(Touch* touch, TouchEvent* event);
    virtual void ccTouchEnded(Touch* touch, TouchEvent* event);
    virtual void ccTouchCancelled(Touch* touch, TouchEvent* event);

    virtual void ccTouchesBegan(Set* touches, TouchEvent* event);
    virtual void ccTouchesMoved(Set* touches, TouchEvent* event);
    virtual void ccTouchesEnded(Set* touches, TouchEvent* event);
    virtual void ccTouchesCancelled(Set* touches, TouchEvent* event);
};

} // namespace engine
