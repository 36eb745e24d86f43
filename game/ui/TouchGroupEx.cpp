/*
 * A widget group that can claim touches its widgets did not take, and can log them. Setting
 * forceClaim makes the group act as a barrier: a touch that begins is claimed even where no widget
 * lies. The later phases go to the base class as usual and are then logged.
 */
#include "game/ui/TouchGroupEx.h"

#include "engine/platform/ConsoleLog.h"
#include "game/app/VZLeakUtils.h"

TouchGroupEx::TouchGroupEx(const std::string& uiName, bool forceClaim, bool touchLog)
    : m_uiName(uiName)
    , m_forceClaim(forceClaim)
    , m_touchLog(touchLog)
{
    VZLeakUtils::share()->addClass("TouchGroupEx");
}

TouchGroupEx::~TouchGroupEx()
{
    VZLeakUtils::share()->removeClass("TouchGroupEx");
}

// The result is auto-released, or null when init fails.
TouchGroupEx* TouchGroupEx::create(const std::string& uiName, bool forceClaim, bool touchLog)
{
    TouchGroupEx* group = new TouchGroupEx(uiName, forceClaim, touchLog);
    if (group->init()) {
        group->autorelease();
        return group;
    }
    delete group;
    return nullptr;
}

bool TouchGroupEx::ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event)
{
    // The base call stands on the left on purpose: with m_forceClaim first, || would skip it and
    // the widgets would never see the touch.
    const bool claimed = engine::ui::TouchGroup::ccTouchBegan(touch, event) || m_forceClaim;
    // Logged here and not through logTouch because this line also shows the final claim, forced or
    // not.
    if (m_touchLog) {
        engine::consoleLog("TouchGroupEx - ccTouchBegan(%d) %s %s", getTouchPriority(), m_uiName.c_str(),
            claimed ? "true" : "false");
    }
    return claimed;
}

void TouchGroupEx::ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::ui::TouchGroup::ccTouchMoved(touch, event);
    logTouch("ccTouchMoved");
}

void TouchGroupEx::ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::ui::TouchGroup::ccTouchEnded(touch, event);
    logTouch("ccTouchEnded");
}

void TouchGroupEx::ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::ui::TouchGroup::ccTouchCancelled(touch, event);
    logTouch("ccTouchCancelled");
}

void TouchGroupEx::logTouch(const char* phase) const
{
    if (m_touchLog) {
        engine::consoleLog("TouchGroupEx - %s(%d) %s", phase, getTouchPriority(), m_uiName.c_str());
    }
}
