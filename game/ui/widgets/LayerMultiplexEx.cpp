/*
 * Adds touch logging and leak counting to the engine's layer multiplexer. Each touch handler runs
 * the base class first and then hands the phase and the current touch priority to the log, which
 * leaves the base class in charge of switching and claiming.
 */
#include "game/ui/widgets/LayerMultiplexEx.h"

#include "game/common/VZLeakUtils.h"

LayerMultiplexEx::LayerMultiplexEx(const std::string& uiName, bool touchLog)
    : m_touchLog("LayerMultiplexEx", uiName, touchLog)
{
    // The count runs under this fixed name even for an object of a derived class, and the
    // destructor must use the same string.
    VZLeakUtils::share()->addClass("LayerMultiplexEx");
}

LayerMultiplexEx::~LayerMultiplexEx()
{
    VZLeakUtils::share()->removeClass("LayerMultiplexEx");
}

LayerMultiplexEx* LayerMultiplexEx::createWithLayer(engine::Layer* layer, const std::string& uiName, bool touchLog)
{
    LayerMultiplexEx* multiplex = new LayerMultiplexEx(uiName, touchLog);
    // The multiplexer starts with a list of just this layer. If that fails, the object is not yet
    // autoreleased and has to be deleted here.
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
    m_touchLog.write("ccTouchBegan", getTouchPriority());
    return claimed;
}

void LayerMultiplexEx::ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::LayerMultiplex::ccTouchMoved(touch, event);
    m_touchLog.write("ccTouchMoved", getTouchPriority());
}

void LayerMultiplexEx::ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::LayerMultiplex::ccTouchEnded(touch, event);
    m_touchLog.write("ccTouchEnded", getTouchPriority());
}

void LayerMultiplexEx::ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event)
{
    engine::LayerMultiplex::ccTouchCancelled(touch, event);
    m_touchLog.write("ccTouchCancelled", getTouchPriority());
}
