#pragma once

#include "engine/ext/Control.h"
#include "game/battle/coop/VZBluethPanelPresenter.h"

// Answers the room panel: create asks the platform for the host's side and opens the host-waiting panel, join asks to join a host, and a connection or close closes the panel.
class VZBluethRoomPresenter : public VZBluethPanelPresenter {
public:
    static VZBluethRoomPresenter* create();

    VZBluethRoomPresenter();
    ~VZBluethRoomPresenter() override;

    bool initWithView(VZBluethPanelView* view) override;
    void onEnter() override;

    void onCreate(engine::Ref* sender, engine::ControlEvent event);
    void onJoin(engine::Ref* sender, engine::ControlEvent event);
    void onClose(engine::Ref* sender, engine::ControlEvent event);
};
