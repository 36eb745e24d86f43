#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
}

class VZBuyRoleAlertPresenter;

// The buy-or-try alert (UI 84) built in code: a panel with a title (or the opener's rich-text
// question), the sure, cancel, close and try buttons. The opener adjusts the children through the
// getters; the presenter answers the buttons.
class VZBuyRoleAlertView : public engine::Layer {
public:
    static const int kUiId = 84;

    static VZBuyRoleAlertView* create();
    // The open alert, else a newly opened one; nothing (logged) when it cannot open.
    static VZBuyRoleAlertView* openShared();
    // The hero dungeons' question for a hero the player does not own: the title asks whether to go
    // buying it (left-aligned, the font size and width given), the try button is hidden and the
    // answers read "确定" and "取消".
    void askToRecruit(float fontSize, float width);

    VZBuyRoleAlertView();
    ~VZBuyRoleAlertView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    VZBuyRoleAlertPresenter* getPresenter() const { return m_presenter; }
    engine::Scale9Sprite* getBackGround() const { return m_backGround; }
    engine::ControlButton* getBtnClose() const { return m_btnClose; }
    engine::ControlButton* getBtnSure() const { return m_btnSure; }
    engine::ControlButton* getBtnCancle() const { return m_btnCancle; }
    engine::ControlButton* getBtnPlay() const { return m_btnPlay; }
    engine::LabelTTF* getLabSure() const { return m_labSure; }
    engine::LabelTTF* getLabTitle() const { return m_labTitle; }
    engine::LabelTTF* getLabCancle() const { return m_labCancle; }
    engine::LabelTTF* getLabPlay() const { return m_labPlay; }

private:
    void addChildren();

    VZBuyRoleAlertPresenter* m_presenter = nullptr;
    engine::Scale9Sprite* m_backGround = nullptr;
    engine::ControlButton* m_btnClose = nullptr;
    engine::ControlButton* m_btnSure = nullptr;
    engine::ControlButton* m_btnCancle = nullptr;
    engine::ControlButton* m_btnPlay = nullptr;
    engine::LabelTTF* m_labSure = nullptr;
    engine::LabelTTF* m_labTitle = nullptr;
    engine::LabelTTF* m_labCancle = nullptr;
    engine::LabelTTF* m_labPlay = nullptr;
};
