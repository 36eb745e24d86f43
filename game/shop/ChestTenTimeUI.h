#pragma once

#include "game/ui/UIObject.h"

class VZChestTenTimeView;

// Carries the ten-draw chest result for UI 62 at the window's centre and ticks its presenter.
class ChestTenTimeUI : public UIObject {
public:
    static ChestTenTimeUI* create();
    static UIObject* make(engine::Ref*) { return create(); }

    explicit ChestTenTimeUI(VZChestTenTimeView* screen);
    ~ChestTenTimeUI() override;
    void tick(float dt) override;

    VZChestTenTimeView* getScreen() const { return m_screen; }

private:
    VZChestTenTimeView* m_screen;
};
