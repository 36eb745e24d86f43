#pragma once

#include "game/battle/coop/VZBluethPanelView.h"

// The co-op link's the host-waiting panel (UI 101): the room is open, waiting for the friend.
class VZBluethHostWaitView : public VZBluethPanelView {
public:
    static const int kUiId = 101;

    static VZBluethHostWaitView* create();

    VZBluethHostWaitView();
    ~VZBluethHostWaitView() override;
    bool init() override;
};
