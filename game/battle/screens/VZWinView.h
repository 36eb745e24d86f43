#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
class ScrollView;
namespace ui {
class Button;
class Label;
class TouchGroup;
class Widget;
} // namespace ui
} // namespace engine

class VZWinPresenter;

// The win screen (UI 41) from "newRes/ui/UI_jiesuan_shengli.json": the mission's experience,
// coins and first-clear diamonds, the battle's drops in one row, quit, replay and next mission, and the "You_win" video button;
// after a world boss, a share panel beside it.
class VZWinView : public engine::Layer {
public:
    static const int kUiId = 41;

    static VZWinView* create();

    VZWinView();
    ~VZWinView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual engine::ui::TouchGroup* getUiLayer() const { return m_uiLayer; }
    virtual void setUiLayer(engine::ui::TouchGroup* layer) { m_uiLayer = layer; }
    VZWinPresenter* getPresenter() const { return m_presenter; }
    engine::ControlButton* getContBtnQuit() const { return m_contBtnQuit; }
    engine::ControlButton* getContBtnAgain() const { return m_contBtnAgain; }
    engine::ControlButton* getContBtnNextMission() const { return m_contBtnNextMission; }
    engine::ui::Label* getLabExp() const;
    engine::ui::Label* getLabCopper() const;
    engine::ui::Label* getLabDiamond() const;
    engine::ui::Label* getLabItems() const;
    engine::ui::Widget* getSprDiamond() const;
    // The drop row's window, over the layout's "LAY_kuang".
    engine::ScrollView* getScrollviewItems() const { return m_scrollviewItems; }
    const engine::Size& getSclSize() const { return m_sclSize; }

    // Level 0 and below count the win under "battle_count_asdfasdf" (outside co-op); a world
    // boss's level (1 and above) moves the screen left and adds the share panel on its right.
    void setBossLevel(int level);
    // The share button: asks the host to share the world boss of the button's tag.
    void onShare(engine::Ref* sender, engine::ControlEvent event);

    engine::Scale9Sprite* getSharePanel() const { return m_sharePanel; }
    engine::LabelTTF* getShareTitle() const { return m_shareTitle; }
    engine::ControlButton* getShareButton() const { return m_shareButton; }

private:
    engine::ControlButton* replaceButton(const char* name, const char* normal, const char* pressed, int z,
        const char* caption);
    engine::ui::Widget* widget(const char* name) const;
    void addDropWindow();
    void addSharePanel(int level);

    engine::ui::TouchGroup* m_uiLayer = nullptr;
    engine::ui::Widget* m_root = nullptr;
    VZWinPresenter* m_presenter = nullptr;
    engine::ControlButton* m_contBtnQuit = nullptr;
    engine::ControlButton* m_contBtnAgain = nullptr;
    engine::ControlButton* m_contBtnNextMission = nullptr;
    engine::ScrollView* m_scrollviewItems = nullptr;
    engine::Size m_sclSize;
    engine::Scale9Sprite* m_sharePanel = nullptr;
    engine::LabelTTF* m_shareTitle = nullptr;
    engine::ControlButton* m_shareButton = nullptr;
};
