#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
} // namespace engine

class VZGamePausePresenter;

// The pause screen of a battle (UI 80), built in code: continue, quit to the city and the music
// and sound switches on a panel. While it is open the battle, its actions and the sounds pause.
class VZGamePauseView : public engine::Layer {
public:
    static const int kUiId = 80;

    static VZGamePauseView* create();

    VZGamePauseView();
    ~VZGamePauseView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    VZGamePausePresenter* getPresenter() const { return m_presenter; }
    engine::Scale9Sprite* getBackGround() const { return m_backGround; }
    engine::LabelTTF* getLabTitle() const { return m_labTitle; }
    engine::ControlButton* getBtnClose() const { return m_btnClose; }
    engine::ControlButton* getBtnQuit() const { return m_btnQuit; }
    engine::ControlButton* getBtnGoOn() const { return m_btnGoOn; }
    engine::ControlButton* getBtnMusic() const { return m_btnMusic; }
    engine::ControlButton* getBtnSound() const { return m_btnSound; }
    engine::LabelTTF* getLabQuit() const { return m_labQuit; }
    engine::LabelTTF* getLabGoOn() const { return m_labGoOn; }
    engine::LabelTTF* getLabMusic() const { return m_labMusic; }
    engine::LabelTTF* getLabSound() const { return m_labSound; }

private:
    void addChildren();

    VZGamePausePresenter* m_presenter = nullptr;
    engine::Scale9Sprite* m_backGround = nullptr;
    engine::LabelTTF* m_labTitle = nullptr;
    engine::ControlButton* m_btnClose = nullptr;
    engine::ControlButton* m_btnQuit = nullptr;
    engine::ControlButton* m_btnGoOn = nullptr;
    engine::ControlButton* m_btnMusic = nullptr;
    engine::ControlButton* m_btnSound = nullptr;
    engine::LabelTTF* m_labQuit = nullptr;
    engine::LabelTTF* m_labGoOn = nullptr;
    engine::LabelTTF* m_labMusic = nullptr;
    engine::LabelTTF* m_labSound = nullptr;
};
