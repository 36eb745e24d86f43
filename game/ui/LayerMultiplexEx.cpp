/*
 * Adds optional touch logging to a layer that switches between child layers. The handlers forward
 * to engine::LayerMultiplex before they log, and the claim result is passed through unchanged. The
 * UI name and the log switch are fixed at construction.
 */
#include "game/ui/LayerMultiplexEx.h"

#include "engine/platform/ConsoleLog.h"
#include "game/app/VZLeakUtils.h"

LayerMultiplexEx::LayerMultiplexEx(const std::string& uiName, bool touchLog)
    : m_uiName(uiName)
    , m_touchLog(touchLog)
{
    VZLeakUtils::share()->addClass("LayerMultiplexEx");
}

LayerMultiplexEx::~LayerMultiplexEx()
{
    VZLeakUtils::share()->removeClass("LayerMultiplexEx");
}

// Starts the multiplex with the given layer as its single entry. On success the result is
// auto-released, so the caller must retain it or add it to a parent; on failure the half-made
// object is deleted and null is returned.
LayerMultiplexEx* LayerMultiplexEx::createWithLayer(engine::Layer* layer, const std::string& uiName, bool touchLog)
{
    LayerMultiplexEx* multiplex = new LayerMultiplexEx(uiName, touchLog);
    if (multiplex->initWithLayers({layer})) {
        multiplex->autorelease();
        return multiplex;
    }
    delete multiplex;
    return nullptr;
}

bool LayerMultiplexEx::ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event)
{
    const bool claimed = engine::LayerMultiplex::ccTouchBegan(touch, event);
    logTouch("ccTouchBegan");
    return claimed;
}

void LayerMultiplexEx::ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::LayerMultiplex::ccTouchMoved(touch, event);
    logTouch("ccTouchMoved");
}

void LayerMultiplexEx::ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::LayerMultiplex::ccTouchEnded(touch, event);
    logTouch("ccTouchEnded");
}

void LayerMultiplexEx::ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::LayerMultiplex::ccTouchCancelled(touch, event);
    logTouch("ccTouchCancelled");
}

void LayerMultiplexEx::logTouch(const char* phase) const
{
    // One switch covers all four phases; the name tells apart several multiplexes in the log.
    if (m_touchLog) {
        engine::consoleLog("LayerMultiplexEx - %s(%d) %s", phase, getTouchPriority(), m_uiName.c_str());
    }
}
