#pragma once

#include "engine/scene/Layer.h"
#include "game/city/GuideStepScreen.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
class Sprite;
}

class VZGuideFunctionPresenter;

// The new-function popup (UI 82) built in code: a panel with a portrait, the text of the
// tutorial step and an OK button; its presenter fills the text and answers the button.
class VZGuideFunctionView : public engine::Layer, public GuideStepScreen {
public:
    static const int kUiId = 82;

    static VZGuideFunctionView* create();

    VZGuideFunctionView();
    ~VZGuideFunctionView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    // The presenter shows the step's panel text.
    void refreshStep(GuideStep* step) override;

    VZGuideFunctionPresenter* getPresenter() const { return m_presenter; }
    engine::ControlButton* getBtnClick() const { return m_btnClick; }
    engine::LabelTTF* getLabContent() const { return m_labContent; }

private:
    void addChildren();

    VZGuideFunctionPresenter* m_presenter = nullptr;
    engine::Scale9Sprite* m_bg = nullptr;
    engine::ControlButton* m_btnClick = nullptr;
    engine::LabelTTF* m_labContent = nullptr;
    engine::LabelTTF* m_labBtn = nullptr;
    engine::Sprite* m_sprimgRole = nullptr;
};
