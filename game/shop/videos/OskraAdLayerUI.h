#pragma once

#include "game/ui/screens/UIObject.h"

class OskraAdLayer;

// Carries the partner interstitial for UI 504 at the window's centre and ticks its countdown.
class OskraAdLayerUI : public UIObject {
public:
    static OskraAdLayerUI* create();
    static UIObject* make(engine::Ref*) { return create(); }

    explicit OskraAdLayerUI(OskraAdLayer* screen);
    ~OskraAdLayerUI() override;
    void tick(float dt) override;

    OskraAdLayer* getScreen() const { return m_screen; }

private:
    OskraAdLayer* m_screen;
};
