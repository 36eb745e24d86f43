#pragma once

#include "engine/widgets/TouchGroup.h"
#include "game/ui/widgets/UITouchLog.h"

#include <string>

// The UI touch group with a UI name, an optional log of its touches and an optional force-claim
// that takes every touch, even one that falls on no widget.
class TouchGroupEx : public engine::ui::TouchGroup {
public:
    static TouchGroupEx* create(const std::string& uiName, bool forceClaim, bool touchLog);

    TouchGroupEx(const std::string& uiName, bool forceClaim, bool touchLog);
    ~TouchGroupEx() override;

    virtual const std::string& getUIName() const { return m_touchLog.getUIName(); }

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    bool m_forceClaim;
    UITouchLog m_touchLog;
};
