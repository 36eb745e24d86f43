#pragma once

#include "game/city/CityDialog.h"

namespace engine {
namespace ui {
class Label;
}
}

// The exit dialog (UI 222): back to the game or quit. Its state label says "保存成功" when the
// host's cloud upload opened it; the back key without a login writes the log-in hint into it.
class UIExit : public CityDialog {
public:
    static const int kUiId = 222;

    static UIExit* create();

    UIExit();
    bool init() override;

    virtual engine::ui::Widget* getBtnSave() const { return m_btnSave; }
    virtual engine::ui::Widget* getBtClose() const { return m_btClose; }
    virtual engine::ui::Label* getLabState() const { return m_labState; }

    void onBtnBackGame(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBtnCloseGame(engine::Ref* sender, engine::ui::TouchEventType type);
    void setStateText(const std::string& text);

private:
    engine::ui::Widget* m_btnSave = nullptr;
    engine::ui::Widget* m_btClose = nullptr;
    engine::ui::Label* m_labState = nullptr;
};
