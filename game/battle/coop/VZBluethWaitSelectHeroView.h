#pragma once

#include "game/battle/coop/VZBluethPanelView.h"

// The co-op link's the hero-choice waiting panel (UI 102): waiting for the friend to choose a hero.
class VZBluethWaitSelectHeroView : public VZBluethPanelView {
public:
    static const int kUiId = 102;

    static VZBluethWaitSelectHeroView* create();

    VZBluethWaitSelectHeroView();
    ~VZBluethWaitSelectHeroView() override;
    bool init() override;
};
