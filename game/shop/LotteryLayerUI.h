#pragma once

#include "game/ui/UIObject.h"

class LotteryLayer;

// Carries the lucky wheel for UI 215, centred in the window.
class LotteryLayerUI : public UIObject {
public:
    static LotteryLayerUI* create();
    static UIObject* make(engine::Ref*) { return create(); }

    explicit LotteryLayerUI(LotteryLayer* screen);
    ~LotteryLayerUI() override;

    LotteryLayer* getScreen() const { return m_screen; }

private:
    LotteryLayer* m_screen;
};
