#pragma once

#include "engine/scene/Layer.h"

namespace engine {
namespace ui {
class Button;
class Label;
class TouchGroup;
class Widget;
} // namespace ui
} // namespace engine

class VZFailedPresenter;

// The fail screen (UI 40) from "newRes/ui/UI_jiesuan_shibai.json": quit, and a revive for 10
// diamonds or a rewarded video; in the end mode (mission type 3) a return to the hero selection
// instead, with no price and no video.
class VZFailedView : public engine::Layer {
public:
    static const int kUiId = 40;

    static VZFailedView* create();

    VZFailedView();
    ~VZFailedView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual engine::ui::TouchGroup* getUiLayer() const { return m_uiLayer; }
    virtual void setUiLayer(engine::ui::TouchGroup* layer) { m_uiLayer = layer; }
    VZFailedPresenter* getPresenter() const { return m_presenter; }
    engine::ui::Widget* getBtnWatchAd() const { return m_btnWatchAd; }
    engine::ui::Button* getBtnQuit() const;
    engine::ui::Button* getBtnRelife() const;
    engine::ui::Label* getLabQuit() const;
    engine::ui::Label* getLabRelife() const;
    engine::ui::Label* getLabMoney() const;
    engine::ui::Widget* getSprDiamond() const;

    // Whether a rewarded video can be shown: "re" = 1 in the host's answer.
    void onAdEventCallBack(engine::Ref* answer);

private:
    void initAdBtn();
    void initReliveBtn();
    void initWatchADBtn();
    engine::ui::Widget* widget(const char* name) const;

    engine::ui::TouchGroup* m_uiLayer = nullptr;
    engine::ui::Widget* m_root = nullptr;
    VZFailedPresenter* m_presenter = nullptr;
    engine::ui::Widget* m_btnWatchAd = nullptr;
};
