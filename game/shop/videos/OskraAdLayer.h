#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace ui {
class Label;
class TouchGroup;
} // namespace ui
} // namespace engine

// The partner game's full-window interstitial (UI 504, layout "newRes/ui/oskra_ad.json"). It
// counts down whole seconds before its close button shows; in the rewarded form closing it gives
// 10 diamonds (or, when the save does not keep them, tells the player so) and counts as a
// completed rewarded video. Closing posts "EVENT_OSKRA_AD_FINISH".
// It claims every touch while it is on stage.
class OskraAdLayer : public engine::Layer {
public:
    static const int kUiId = 504;

    static OskraAdLayer* create();
    // setAdData of the interstitial on the open UI 504; nothing when it is not open.
    static void startOpenAd(int mode);

    OskraAdLayer();
    ~OskraAdLayer() override;
    bool init() override;

    // Starts the countdown: mode 1 the short form (5 s, no reward), any other the rewarded form
    // (15 s).
    void setAdData(int mode);
    void tick(float dt);

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void onDownClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    engine::ui::Widget* getRootWidget() const { return m_root; }
    int getSeconds() const { return m_seconds; }
    bool getMayClose() const { return m_mayClose; }

private:
    void fitWindow(engine::ui::Widget* root);

    engine::ui::TouchGroup* m_widgets = nullptr;
    engine::ui::Widget* m_root = nullptr;
    engine::ui::Label* m_time = nullptr;
    engine::ui::Widget* m_close = nullptr;
    int m_seconds = 5;
    float m_gathered = 0;
    bool m_counting = false;
    bool m_rewarded = false;
    bool m_mayClose = false;
};
