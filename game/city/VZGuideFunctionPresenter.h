#pragma once

#include "engine/base/Ref.h"
#include "engine/core/TouchDelegate.h"
#include "engine/ext/Control.h"

#include <string>

class VZGuideFunctionView;

// Answers the new-function popup: its text is the step's panel text, and OK closes the popup
// and ends the step whatever its end type. From its construction until the view leaves the
// stage it claims every touch above the game screens; the OK button is asked before it.
class VZGuideFunctionPresenter : public engine::Ref, public engine::TouchDelegate {
public:
    static VZGuideFunctionPresenter* create(VZGuideFunctionView* view);

    VZGuideFunctionPresenter();
    ~VZGuideFunctionPresenter() override;

    void initWithView(VZGuideFunctionView* view);
    // Shows the localised text of the key.
    void refreshUI(const std::string& key);
    void onEnter();
    void onExit();
    void onClick(engine::Ref* sender, engine::ControlEvent event);

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    VZGuideFunctionView* m_view = nullptr;
};
