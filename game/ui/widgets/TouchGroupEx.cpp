/*
 * Extends the UI touch group with a log and the option to claim touches that its widgets leave
 * alone. The force-claim acts only when a touch begins; the later phases go to the base group and
 * are then logged.
 */
#include "game/ui/widgets/TouchGroupEx.h"

#include "game/common/VZLeakUtils.h"

TouchGroupEx::TouchGroupEx(const std::string& uiName, bool forceClaim, bool touchLog)
    : m_forceClaim(forceClaim)
    , m_touchLog("TouchGroupEx", uiName, touchLog)
{
    VZLeakUtils::share()->addClass("TouchGroupEx");
}

TouchGroupEx::~TouchGroupEx()
{
    VZLeakUtils::share()->removeClass("TouchGroupEx");
}

TouchGroupEx* TouchGroupEx::create(const std::string& uiName, bool forceClaim, bool touchLog)
{
    TouchGroupEx* group = new TouchGroupEx(uiName, forceClaim, touchLog);
    // On success the pool takes over the group; on failure it is deleted and null is returned.
    if (group->init()) {
        group->autorelease();
        return group;
    }
    delete group;
    return nullptr;
}

bool TouchGroupEx::ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event)
{
    // The base call must stay on the left: with m_forceClaim first, the short-circuit would skip
    // it and the widgets would never see the touch.
    const bool claimed = engine::ui::TouchGroup::ccTouchBegan(touch, event) || m_forceClaim;
    // The logged claim is the final one, so it reads "true" under force-claim even when the base
    // group refused the touch.
    m_touchLog.writeClaim("ccTouchBegan", getTouchPriority(), claimed);
    return claimed;
}

void TouchGroupEx::ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::ui::TouchGroup::ccTouchMoved(touch, event);
    m_touchLog.write("ccTouchMoved", getTouchPriority());
}

void TouchGroupEx::ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::ui::TouchGroup::ccTouchEnded(touch, event);
    m_touchLog.write("ccTouchEnded", getTouchPriority());
}

void TouchGroupEx::ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::ui::TouchGroup::ccTouchCancelled(touch, event);
    m_touchLog.write("ccTouchCancelled", getTouchPriority());
}
