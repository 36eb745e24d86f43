#pragma once

#include "engine/widgets/Layout.h"

namespace engine {
namespace ui {

// A panel dragged by the finger: its own touches, and those that began on a child widget once
// they went further than a few points, become press, move and release.
class DragLayout : public Layout {
public:
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void interceptTouchEvent(TouchEventType phase, Widget* sender, const Point& point) override;

protected:
    virtual void handlePress(const Point& point) = 0;
    virtual void handleMove(const Point& point) = 0;
    virtual void handleRelease() = 0;
    // How far a drag that began on a child went, measured along the axes the panel moves in.
    virtual float dragDistance(const Point& start, const Point& point) const;
};

} // namespace ui
} // namespace engine
