/*
 * Merges the panel's own touches and those reported by child widgets into one sequence of
 * handlePress, handleMove and handleRelease for the subclass.
 */
#include "engine/widgets/DragLayout.h"

#include "engine/ext/ScrollSwitch.h"

namespace engine {
namespace ui {

namespace {

// How far a drag that began on a child goes before the panel takes it over.
const float kChildFocusCancelOffset = 5;

} // namespace

bool DragLayout::onTouchBegan(Touch* touch)
{
    // The base class runs first, because the touch position is read back from the widget right
    // after it.
    bool kept = Layout::onTouchBegan(touch);
    handlePress(getTouchStartPos());
    return kept;
}

void DragLayout::onTouchMoved(Touch* touch)
{
    Layout::onTouchMoved(touch);
    handleMove(getTouchMovePos());
}

void DragLayout::onTouchEnded(Touch* touch)
{
    Layout::onTouchEnded(touch);
    handleRelease();
}

void DragLayout::onTouchCancelled(Touch* touch)
{
    Layout::onTouchCancelled(touch);
    handleRelease();
}

void DragLayout::interceptTouchEvent(TouchEventType phase, Widget* sender, const Point& point)
{
    switch (phase) {
    case TOUCH_EVENT_BEGAN:
        // The press is passed on before it is known whether a drag follows, so the subclass
        // already has the starting point if one does.
        handlePress(point);
        break;
    case TOUCH_EVENT_MOVED:
        // The limit is strict: a distance of 5 stays with the child, 6 goes to the panel.
        if (ScrollSwitch::isEnabled() && dragDistance(sender->getTouchStartPos(), point) > kChildFocusCancelOffset) {
            sender->loseTouch();
            handleMove(point);
        }
        break;
    case TOUCH_EVENT_ENDED:
    case TOUCH_EVENT_CANCELED:
        // This also runs for a plain tap on a child, so handleRelease must cope with a press
        // without moves.
        handleRelease();
        break;
    }
}

float DragLayout::dragDistance(const Point& start, const Point& point) const
{
    return start.getDistance(point);
}

} // namespace ui
} // namespace engine
