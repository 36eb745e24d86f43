#pragma once

#include "engine/core/Touch.h"
#include "engine/core/TouchEvent.h"

// A touch handler of the probes that claims every touch and hands each phase to record().
template <class Handler>
class TouchPhases : public Handler {
public:
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent*) override
    {
        record("began", touch);
        return true;
    }
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent*) override { record("moved", touch); }
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent*) override { record("ended", touch); }
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent*) override { record("cancelled", touch); }

protected:
    virtual void record(const char* phase, engine::Touch* touch) = 0;
};
