#pragma once

#include "engine/scene/Layer.h"
#include "game/common/DataProperty.h"
#include "game/data/GuideStep.h"

// Temporary stand-in of the guide layer (arrow and description banner) until the guide
// overlays are built: it keeps the step it was last refreshed with and, while it is on the stage
// and visible, ends that step on "EVENT_GUIDE_BTN_CLICK" as the real layer does. It draws
// nothing and takes no touches.
class GuideLayer : public engine::Layer {
public:
    static GuideLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    QV_PROPERTY_RETAIN(GuideStep, Step)

public:
    void refreshStep(GuideStep* step);
    // End type 4 waits for a tap, 0 ends the step, any other value starts its delay.
    void onBtnClick(engine::Ref* sender);

    GuideLayer();
    ~GuideLayer() override;
};
