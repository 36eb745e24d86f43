/*
 * Declares the wrapper that ties the video reward popup to the UI registry.
 */
#pragma once

#include "game/ui/screens/UIObject.h"

class FreeVideoReward;

// Carries the video reward popup for UI 413.
class FreeVideoRewardUI : public UIObject {
public:
    static FreeVideoRewardUI* create();
    // Ignores its argument, since the popup gets its content later through updateUI.
    static UIObject* make(engine::Ref*) { return create(); }

    explicit FreeVideoRewardUI(FreeVideoReward* screen);
    ~FreeVideoRewardUI() override;

    FreeVideoReward* getScreen() const { return m_screen; }

private:
    FreeVideoReward* m_screen;
};
