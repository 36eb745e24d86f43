#pragma once

class GuideStep;

// A screen that shows one tutorial step: the dialogue (UI 400), the reward (UI 401) and the
// new-function popup (UI 82). The tutorial hands it the step right after opening it; the screen
// ends the step through GuideManager when the player is done with it.
class GuideStepScreen {
public:
    virtual ~GuideStepScreen() = default;
    virtual void refreshStep(GuideStep* step) = 0;
};
