#pragma once

#include "engine/scene/Layer.h"
#include "game/city/GuideLayer.h"
#include "game/common/DataProperty.h"
#include "game/data/GuideStep.h"

// Temporary stand-in of the tutorial's touch filter (the dark mask with its hole over the
// highlighted element) until the guide overlays are built: it keeps the step it was last
// refreshed with and the guide layer it is linked to. It draws nothing and takes no touches.
class GuideSwallowsTouchLayer : public engine::Layer {
public:
    static GuideSwallowsTouchLayer* create();
    bool init() override;

    QV_PROPERTY_RETAIN(GuideStep, Step)
    QV_PROPERTY_RETAIN(GuideLayer, GuideLayer)

public:
    void refreshStep(GuideStep* step);

    GuideSwallowsTouchLayer();
    ~GuideSwallowsTouchLayer() override;
};
