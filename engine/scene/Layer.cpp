/*
 * Keeps a layer's registration with the touch dispatcher in step with whether it is running and
 * has touches enabled. onEnter registers the layer and onExit removes it. The setters store their
 * value and touch the dispatcher only when the layer is both enabled and running; otherwise the
 * value waits for the next registration.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"

namespace engine {

namespace {

TouchDispatcher* dispatcher()
{
    return Director::getInstance()->getTouchDispatcher();
}

} // namespace

Layer* Layer::create()
{
    return createWithInit<Layer>();
}

bool Layer::init()
{
    // The position places the bottom-left corner, while the centre anchor set next still serves
    // scale and rotation.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled)
{
    if (m_touchEnabled == enabled) {
        return;
    }
    m_touchEnabled = enabled;
    if (!m_running) {
        return;
    }
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregister();
    }
}

void Layer::setTouchMode(TouchMode mode)
{
    if (m_touchMode != mode) {
        m_touchMode = mode;
        reregister();
    }
}

void Layer::setTouchPriority(int priority)
{
    if (m_touchPriority == priority) {
        return;
    }
    m_touchPriority = priority;
    // Moved in place, so that a touch this layer holds stays with it.
    if (m_touchEnabled && m_running) {
        dispatcher()->setPriority(priority, this);
    }
}

void Layer::setSwallowsTouches(bool swallows)
{
    if (m_swallowsTouches != swallows) {
        m_swallowsTouches = swallows;
        reregister();
    }
}

void Layer::registerWithTouchDispatcher()
{
    if (m_touchMode == TouchMode::OneByOne) {
        dispatcher()->addTargetedDelegate(this, m_touchPriority, m_swallowsTouches);
    } else {
        dispatcher()->addStandardDelegate(this, m_touchPriority);
    }
}

void Layer::onEnter()
{
    // Registers before Node::onEnter enters the children, so this layer reaches the dispatcher
    // ahead of any child layers that register as they enter.
    if (m_touchEnabled) {
        registerWithTouchDispatcher();
    }
    Node::onEnter();
}

void Layer::onExit()
{
    if (m_touchEnabled) {
        unregister();
    }
    Node::onExit();
}

void Layer::reregister()
{
    if (m_touchEnabled && m_running) {
        // The mode and swallow flag are handed over only at registration, so changing them takes a
        // removal and a new registration.
        unregister();
        registerWithTouchDispatcher();
    }
}

void Layer::unregister()
{
    dispatcher()->removeDelegate(this);
}

} // namespace engine
