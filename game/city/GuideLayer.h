#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Layer.h"
#include "game/common/DataProperty.h"
#include "game/data/guide/GuideStep.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
}

// The upper of the tutorial's two overlays (z 30 on the root scene): a bouncing arrow at the
// highlighted rectangle and a banner with the step's description. Asked for touches after the
// touch filter, it lets through only what lands inside the rectangle while it is visible. A
// guided screen's "EVENT_GUIDE_BTN_CLICK" ends (or delays) a step that does not wait for a tap.
class GuideLayer : public engine::Layer {
public:
    // The tutorial's screens and overlays are asked for touches before every game screen.
    static const int kTouchPriority = -129;

    static GuideLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    QV_PROPERTY_RETAIN(GuideStep, Step)
    QV_PROPERTY(bool, Actioning)

public:
    // The rectangle a step highlights, in window points: its Touch moved by the window anchor of
    // its ClickType for display types 2 and 8, else the empty rectangle.
    static engine::Rect highlightRect(const GuideStep* step);
    // Whether the point lies in the rectangle; the empty rectangle holds no point.
    static bool isInHighlight(const engine::Rect& rect, const engine::Point& point);

    void refreshStep(GuideStep* step);
    // The mask starts and ends a hole animation: arrow and banner hide meanwhile.
    void startAction();
    void actionEnd();
    // End type 4 waits for a tap, 0 ends the step, any other value starts its delay.
    void onBtnClick(engine::Ref* sender);

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    const engine::Rect& getHighlightRect() const { return m_rect; }
    engine::Sprite* getArrow() const { return m_arrow; }
    engine::Scale9Sprite* getBanner() const { return m_banner; }
    engine::LabelTTF* getBannerLabel() const { return m_bannerLabel; }

    GuideLayer();
    ~GuideLayer() override;

private:
    void placeArrow();
    void placeBanner();
    void showMarks(bool show);

    engine::Sprite* m_arrow = nullptr;
    engine::Scale9Sprite* m_banner = nullptr;
    engine::LabelTTF* m_bannerLabel = nullptr;
    engine::Rect m_rect;
    bool m_bannerShown = true;
};
