#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"

class VZBluethPanelView;

// What the co-op room panels' presenters share: the panel is modal, so while it is on stage its
// presenter claims and swallows every touch before anything below it.
class VZBluethPanelPresenter : public engine::Ref, public engine::TouchDelegate {
public:
    static const int kTouchPriority = -1;

    // Wires the panel's buttons; answers true.
    virtual bool initWithView(VZBluethPanelView* view) = 0;
    virtual void onEnter();
    // Gives up the touches and every notification observed.
    virtual void onExit();
    virtual void tick(float dt);

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;
};
