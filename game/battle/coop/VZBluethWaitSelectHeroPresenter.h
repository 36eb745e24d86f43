#pragma once

#include "engine/ext/Control.h"
#include "game/battle/coop/VZBluethPanelPresenter.h"

// Answers the hero-choice waiting panel: close closes it and leaves the link up.
class VZBluethWaitSelectHeroPresenter : public VZBluethPanelPresenter {
public:
    static VZBluethWaitSelectHeroPresenter* create();

    VZBluethWaitSelectHeroPresenter();
    ~VZBluethWaitSelectHeroPresenter() override;

    bool initWithView(VZBluethPanelView* view) override;

    void onClose(engine::Ref* sender, engine::ControlEvent event);
};
