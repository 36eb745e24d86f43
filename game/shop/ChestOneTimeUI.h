#pragma once

#include "game/ui/UIObject.h"

class VZChestOneTimeView;

// Carries the one-draw chest result for UI 61 at the window's centre and ticks its presenter.
class ChestOneTimeUI : public UIObject {
public:
    static ChestOneTimeUI* create();
    static UIObject* make(engine::Ref*) { return create(); }

    explicit ChestOneTimeUI(VZChestOneTimeView* screen);
    ~ChestOneTimeUI() override;
    void tick(float dt) override;

    VZChestOneTimeView* getScreen() const { return m_screen; }

private:
    VZChestOneTimeView* m_screen;
};
