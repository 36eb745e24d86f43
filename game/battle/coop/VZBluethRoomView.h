#pragma once

#include "game/battle/coop/VZBluethPanelView.h"

// The co-op link's the room panel (UI 100): create a room as the host device or join one.
class VZBluethRoomView : public VZBluethPanelView {
public:
    static const int kUiId = 100;

    static VZBluethRoomView* create();

    VZBluethRoomView();
    ~VZBluethRoomView() override;
    bool init() override;
    engine::ControlButton* getBtnCreate() const { return m_btnCreate; }
    engine::ControlButton* getBtnJoin() const { return m_btnJoin; }

private:
    engine::ControlButton* m_btnCreate = nullptr;
    engine::ControlButton* m_btnJoin = nullptr;
};
