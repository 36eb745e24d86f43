#pragma once

#include "engine/ext/Control.h"
#include "game/battle/coop/VZBluethPanelPresenter.h"

// Answers the host-waiting panel: a connection closes it; close drops the link and closes it.
class VZBluethHostWaitPresenter : public VZBluethPanelPresenter {
public:
    static VZBluethHostWaitPresenter* create();

    VZBluethHostWaitPresenter();
    ~VZBluethHostWaitPresenter() override;

    bool initWithView(VZBluethPanelView* view) override;
    void onEnter() override;

    void onClose(engine::Ref* sender, engine::ControlEvent event);
};
