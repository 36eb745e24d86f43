/*
 * Declares the rules popup's wrapper; its text is not passed here but through the screen.
 */
#pragma once

#include "game/ui/screens/UIObject.h"

class RuleLayer;

// Carries the rules popup for UI 304.
class RuleLayerUI : public UIObject {
public:
    static RuleLayerUI* create();

    explicit RuleLayerUI(RuleLayer* screen);
    ~RuleLayerUI() override;

    RuleLayer* getScreen() const { return m_screen; }

private:
    RuleLayer* m_screen;
};
