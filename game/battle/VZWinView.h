#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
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
// coins and first-clear diamonds, the battle's drops in one row, quit, replay and next mission, and the "You_win" video button.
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

    // Level 0 and below count the win under "battle_count_asdfasdf" (outside co-op).
    void setBossLevel(int level);

private:
    engine::ControlButton* replaceButton(const char* name, const char* normal, const char* pressed, int z,
        const char* caption);
    engine::ui::Widget* widget(const char* name) const;
    void addDropWindow();

    engine::ui::TouchGroup* m_uiLayer = nullptr;
    engine::ui::Widget* m_root = nullptr;
    VZWinPresenter* m_presenter = nullptr;
    engine::ControlButton* m_contBtnQuit = nullptr;
    engine::ControlButton* m_contBtnAgain = nullptr;
    engine::ControlButton* m_contBtnNextMission = nullptr;
    engine::ScrollView* m_scrollviewItems = nullptr;
    engine::Size m_sclSize;
};
