/*
 * A layer that behaves as engine::Layer does and can also log its touches under a UI name. Each
 * touch handler lets the base class act first and then calls logTouch, which writes nothing unless
 * touchLog was set.
 */
#include "game/ui/LayerEx.h"

#include "engine/platform/ConsoleLog.h"
#include "game/app/VZLeakUtils.h"

LayerEx::LayerEx(const std::string& uiName, bool touchLog)
    : m_uiName(uiName)
    , m_touchLog(touchLog)
{
    VZLeakUtils::share()->addClass("LayerEx");
}

LayerEx::~LayerEx()
{
    VZLeakUtils::share()->removeClass("LayerEx");
}

// Returns an auto-released layer, so the caller must retain it or add it to a parent to keep it.
// If init fails the layer is deleted here and the result is null.
LayerEx* LayerEx::create(const std::string& uiName, bool touchLog)
{
    LayerEx* layer = new LayerEx(uiName, touchLog);
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerEx::ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event)
{
    // The base class alone decides the claim; logging does not change it.
    const bool claimed = engine::Layer::ccTouchBegan(touch, event);
    logTouch("ccTouchBegan");
    return claimed;
}

void LayerEx::ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::Layer::ccTouchMoved(touch, event);
    logTouch("ccTouchMoved");
}

void LayerEx::ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::Layer::ccTouchEnded(touch, event);
    logTouch("ccTouchEnded");
}

void LayerEx::ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::Layer::ccTouchCancelled(touch, event);
    logTouch("ccTouchCancelled");
}

void LayerEx::logTouch(const char* phase) const
{
    if (m_touchLog) {
        // The priority is read at each touch, so the log shows the current value.
        engine::consoleLog("LayerEx - %s(%d) %s", phase, getTouchPriority(), m_uiName.c_str());
    }
}
