#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Layer.h"
#include "game/common/DataProperty.h"
#include "game/data/guide/GuideStep.h"

class GuideLayer;
class GuideMaskSprite;

// The lower of the tutorial's two overlays (z 29 on the root scene): it carries the dark mask
// and is asked for every touch first. It swallows touches while the hole animates and while a
// step waits in a delay; a step that waits for a tap ends on any touch, which still reaches what
// lies below; otherwise only touches inside the highlighted rectangle pass.
class GuideSwallowsTouchLayer : public engine::Layer {
public:
    static GuideSwallowsTouchLayer* create();
    bool init() override;

    QV_PROPERTY_RETAIN(GuideStep, Step)

public:
    virtual GuideLayer* getGuideLayer() const { return m_guideLayer; }
    // Links the guide layer (retained) and hands it to the mask.
    virtual void setGuideLayer(GuideLayer* layer);
    virtual GuideMaskSprite* getGuideMaskSprite() const { return m_guideMaskSprite; }
    virtual void setGuideMaskSprite(GuideMaskSprite* mask);

    void refreshStep(GuideStep* step);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    const engine::Rect& getHighlightRect() const { return m_rect; }

    GuideSwallowsTouchLayer();
    ~GuideSwallowsTouchLayer() override;

private:
    GuideLayer* m_guideLayer = nullptr;
    GuideMaskSprite* m_guideMaskSprite = nullptr;
    engine::Rect m_rect;
};
