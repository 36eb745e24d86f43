#pragma once

#include "engine/base/Color3B.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
}

class VZBluethPanelPresenter;

// What the co-op room panels share: a 400 x 300 white panel with a black title bar and a close
// button, built in code, which owns (retains) its presenter and forwards its stage entry and exit.
class VZBluethPanelView : public engine::Layer {
public:
    ~VZBluethPanelView() override;
    void onEnter() override;
    void onExit() override;

    virtual VZBluethPanelPresenter* getPresenter() const { return m_presenter; }
    virtual engine::Scale9Sprite* getBackGround() const { return m_backGround; }
    virtual engine::Scale9Sprite* getTabBg() const { return m_tabBg; }
    virtual engine::ControlButton* getBtnClose() const { return m_btnClose; }

protected:
    // Takes the presenter and builds the common nodes, the close button at z-order closeZ; the
    // panel then adds its own nodes and has the presenter wire them.
    bool initPanel(VZBluethPanelPresenter* presenter, int closeZ);
    // A centred "Arial" label of a localised text.
    engine::LabelTTF* addText(const std::string& key, float size, float x, float y, int z,
                              const engine::Color3B& colour = engine::Color3B(0, 0, 0));
    // A control button with the 9-slice picture for its normal and highlighted states.
    engine::ControlButton* addPanelButton(const char* picture, float width, float height, float x, float y, int z);

private:
    VZBluethPanelPresenter* m_presenter = nullptr;
    engine::Scale9Sprite* m_backGround = nullptr;
    engine::Scale9Sprite* m_tabBg = nullptr;
    engine::ControlButton* m_btnClose = nullptr;
};
