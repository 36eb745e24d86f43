/*
 * Passes each touch phase to the plain engine layer first and then reports it to the touch log.
 * Construction and destruction add and remove the class in the leak counter, so the two calls must
 * stay paired.
 */
#include "game/ui/widgets/LayerEx.h"

#include "game/common/VZLeakUtils.h"

LayerEx::LayerEx(const std::string& uiName, bool touchLog)
    : m_touchLog("LayerEx", uiName, touchLog)
{
    VZLeakUtils::share()->addClass("LayerEx");
}

LayerEx::~LayerEx()
{
    VZLeakUtils::share()->removeClass("LayerEx");
}

LayerEx* LayerEx::create(const std::string& uiName, bool touchLog)
{
    LayerEx* layer = new LayerEx(uiName, touchLog);
    if (layer->init()) {
        // Only a layer that passed init goes to the autorelease pool; a failed one is deleted
        // directly and the caller gets null.
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerEx::ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event)
{
    // The result is held across the logging, so the base layer alone decides the claim.
    const bool claimed = engine::Layer::ccTouchBegan(touch, event);
    m_touchLog.write("ccTouchBegan", getTouchPriority());
    return claimed;
}

void LayerEx::ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::Layer::ccTouchMoved(touch, event);
    m_touchLog.write("ccTouchMoved", getTouchPriority());
}

void LayerEx::ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::Layer::ccTouchEnded(touch, event);
    m_touchLog.write("ccTouchEnded", getTouchPriority());
}

void LayerEx::ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::Layer::ccTouchCancelled(touch, event);
    m_touchLog.write("ccTouchCancelled", getTouchPriority());
}
