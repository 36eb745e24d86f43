#pragma once

#include "engine/ext/ControlButton.h"

// A press button of the battle HUD that several fingers can use at once and that a finger can
// slide onto and off: it takes all touches of a phase together (priority 0) and keeps the touch
// that owns it. A finger coming from elsewhere takes a button over that is not highlighted.
class VZControlButton : public engine::ControlButton {
public:
    static VZControlButton* create();

    VZControlButton();
    ~VZControlButton() override;
    bool init() override;
    void onExit() override;

    void ccTouchesBegan(engine::Set* touches, engine::TouchEvent* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::TouchEvent* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::TouchEvent* event) override;
    void ccTouchesCancelled(engine::Set* touches, engine::TouchEvent* event) override;

    // The id of the touch that owns the button; -1 while idle.
    int getOwnTouchId() const { return m_ownTouchId; }

private:
    void moved(engine::Touch* touch);
    bool owns(const engine::Touch* touch) const;

    int m_ownTouchId = -1;
};
