#pragma once

#include "game/city/CityDialog.h"

// The save-before-exit dialog (UI 221): uploads the save to the host's cloud store.
class UIDataSave : public CityDialog {
public:
    static const int kUiId = 221;

    static UIDataSave* create();

    UIDataSave();
    bool init() override;

    virtual engine::ui::Widget* getBtnSave() const { return m_btnSave; }

    void onBtnCloudSave(engine::Ref* sender, engine::ui::TouchEventType type);

private:
    engine::ui::Widget* m_btnSave = nullptr;
};
