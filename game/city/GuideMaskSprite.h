#pragma once

#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/scene/Layer.h"
#include "game/common/DataProperty.h"
#include "game/data/guide/GuideStep.h"

#include <array>

namespace engine {
class Sprite;
}

class GuideLayer;

// The tutorial's dark mask: four black sprites cover the window around a transparent hole over
// the highlighted element, with a mark in each corner of the hole. A new rectangle is reached by
// an animation, sliding (ActionType 0) or stretching over both rectangles, at 60 pixels a frame
// along the longer axis; the linked guide layer hides its arrow and banner while it runs.
class GuideMaskSprite : public engine::Layer {
public:
    // Pixels the hole travels in one frame along its longer axis.
    static const int kPixelsPerFrame = 60;
    // The hole is this much larger than the highlighted rectangle on every side.
    static const int kHoleMargin = 8;

    static GuideMaskSprite* create();
    bool init() override;

    QV_PROPERTY(GuideLayer*, GuideLayer)
    QV_PROPERTY_RETAIN(GuideStep, Step)
    // The corner of the hole that stays put while it stretches: 0 lower left, 1 lower right,
    // 2 upper left, 3 upper right.
    QV_PROPERTY(int, AnchorType)

public:
    // Moves the hole to the rectangle (grown by the margin) with the step's mask and marks.
    void resetRect(const engine::Rect& rect, GuideStep* step);
    void update(float dt) override;

    // Where the hole is now, in window points.
    engine::Rect getHoleArea() const;
    const engine::Rect& getHoleRect() const { return m_holeRect; }
    // Frames of the running or last animation.
    int getFrameCount() const { return m_frameCount; }

    GuideMaskSprite();
    ~GuideMaskSprite() override;

private:
    void startSlide(const engine::Rect& rect);
    void startStretch(const engine::Rect& rect);
    void setHoleCorner(int anchorType);
    void onStretchTurn();
    void onStretchEnd();
    void finishAnimation();
    // The black sprites and corner marks around the hole as it is now.
    void followHole();

    engine::Sprite* m_hole = nullptr;
    std::array<engine::Sprite*, 4> m_black{};
    std::array<engine::Sprite*, 4> m_corners{};
    engine::Rect m_holeRect;
    bool m_sliding = false;
    int m_frameCount = 0;
    int m_frame = 0;
    engine::Point m_moveStep;
    engine::Point m_scaleStep;
};
