#include "engine/core/TouchDispatcher.h"

#include "engine/base/Console.h"
#include "engine/base/Ref.h"
#include "engine/base/Set.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchDelegate.h"

#include <algorithm>

namespace engine {

TouchDispatcher::~TouchDispatcher()
{
    removeAllDelegates();
    for (auto& entry : m_touches) {
        entry.second->release();
    }
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches)
{
    Handler* handler = new Handler();
    handler->delegate = delegate;
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    add(handler);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority)
{
    Handler* handler = new Handler();
    handler->delegate = delegate;
    handler->priority = priority;
    handler->targeted = false;
    add(handler);
}

void TouchDispatcher::add(Handler* handler)
{
    if (!handler->delegate || find(handler->delegate)) {
        Console::log("TouchDispatcher: handler missing or already registered");
        delete handler;
        return;
    }
    handler->object = dynamic_cast<Ref*>(handler->delegate);
    if (handler->object) {
        handler->object->retain();
    }
    if (m_dispatching > 0) {
        m_pending.push_back(handler);
    } else {
        insertSorted(handler);
    }
}

void TouchDispatcher::insertSorted(Handler* handler)
{
    // Before every handler of the same or a higher priority: the newest of equals comes first.
    auto position = std::find_if(m_handlers.begin(), m_handlers.end(),
        [handler](const Handler* other) { return other->priority >= handler->priority; });
    m_handlers.insert(position, handler);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate)
{
    if (Handler* handler = find(delegate)) {
        kill(handler);
        compact();
    }
}

void TouchDispatcher::removeAllDelegates()
{
    for (Handler* handler : m_handlers) {
        if (!handler->dead) {
            kill(handler);
        }
    }
    for (Handler* handler : m_pending) {
        if (!handler->dead) {
            kill(handler);
        }
    }
    compact();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate)
{
    Handler* old = find(delegate);
    if (!old || old->priority == priority) {
        return;
    }
    Handler* handler = new Handler(*old);
    handler->priority = priority;
    handler->object = nullptr;
    kill(old);
    add(handler);
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const
{
    return find(delegate) != nullptr;
}

void TouchDispatcher::touchBegan(int id, const Point& location)
{
    if (m_touches.count(id)) {
        finishTouch(id, m_touches[id]->getLocation(), Phase::Cancelled);
    }
    Touch* touch = Touch::create(id, location);
    touch->retain();
    m_touches[id] = touch;
    dispatch(touch, Phase::Began);
}

void TouchDispatcher::touchMoved(int id, const Point& location)
{
    auto found = m_touches.find(id);
    if (found == m_touches.end()) {
        return;
    }
    found->second->moveTo(location);
    dispatch(found->second, Phase::Moved);
}

void TouchDispatcher::touchEnded(int id, const Point& location)
{
    finishTouch(id, location, Phase::Ended);
}

void TouchDispatcher::touchCancelled(int id, const Point& location)
{
    finishTouch(id, location, Phase::Cancelled);
}

void TouchDispatcher::cancelAllTouches()
{
    std::vector<int> ids;
    for (auto& entry : m_touches) {
        ids.push_back(entry.first);
    }
    for (int id : ids) {
        auto found = m_touches.find(id);
        if (found != m_touches.end()) {
            finishTouch(id, found->second->getLocation(), Phase::Cancelled);
        }
    }
}

void TouchDispatcher::finishTouch(int id, const Point& location, Phase phase)
{
    auto found = m_touches.find(id);
    if (found == m_touches.end()) {
        return;
    }
    Touch* touch = found->second;
    m_touches.erase(found);
    if (touch->getLocation() != location) {
        touch->moveTo(location);
    }
    dispatch(touch, phase);
    // A claim can outlive its touch when dispatch was off at the end.
    for (Handler* handler : m_handlers) {
        handler->claims.erase(std::remove(handler->claims.begin(), handler->claims.end(), id), handler->claims.end());
    }
    touch->release();
}

void TouchDispatcher::dispatch(Touch* touch, Phase phase)
{
    if (!m_dispatchEvents) {
        return;
    }
    ++m_dispatching;
    TouchEvent event(phase);
    if (!dispatchTargeted(touch, &event)) {
        dispatchStandard(touch, &event);
    }
    --m_dispatching;
    compact();
}

bool TouchDispatcher::dispatchTargeted(Touch* touch, TouchEvent* event)
{
    int id = touch->getID();
    // Handlers are freed only by compact() once no dispatch runs, so the copy stays valid.
    std::vector<Handler*> handlers = m_handlers;
    for (Handler* handler : handlers) {
        if (handler->dead || !handler->targeted) {
            continue;
        }
        if (event->getPhase() == Phase::Began) {
            if (handler->delegate->ccTouchBegan(touch, event)) {
                handler->claims.push_back(id);
                if (handler->swallows) {
                    return true;
                }
            }
            continue;
        }
        auto claim = std::find(handler->claims.begin(), handler->claims.end(), id);
        if (claim == handler->claims.end()) {
            continue;
        }
        switch (event->getPhase()) {
        case Phase::Moved:
            handler->delegate->ccTouchMoved(touch, event);
            break;
        case Phase::Ended:
            handler->claims.erase(claim);
            handler->delegate->ccTouchEnded(touch, event);
            break;
        default:
            handler->claims.erase(claim);
            handler->delegate->ccTouchCancelled(touch, event);
            break;
        }
        if (handler->swallows) {
            return true;
        }
    }
    return false;
}

void TouchDispatcher::dispatchStandard(Touch* touch, TouchEvent* event)
{
    Set* touches = nullptr;
    std::vector<Handler*> handlers = m_handlers;
    for (Handler* handler : handlers) {
        if (handler->dead || handler->targeted) {
            continue;
        }
        if (!touches) {
            touches = Set::create();
            touches->addObject(touch);
        }
        switch (event->getPhase()) {
        case Phase::Began:
            handler->delegate->ccTouchesBegan(touches, event);
            break;
        case Phase::Moved:
            handler->delegate->ccTouchesMoved(touches, event);
            break;
        case Phase::Ended:
            handler->delegate->ccTouchesEnded(touches, event);
            break;
        case Phase::Cancelled:
            handler->delegate->ccTouchesCancelled(touches, event);
            break;
        }
    }
}

void TouchDispatcher::kill(Handler* handler)
{
    handler->dead = true;
    handler->claims.clear();
    if (handler->object) {
        m_toRelease.push_back(handler->object);
        handler->object = nullptr;
    }
}

void TouchDispatcher::compact()
{
    if (m_dispatching > 0) {
        return;
    }
    std::vector<Handler*> pending;
    pending.swap(m_pending);
    m_handlers.erase(std::remove_if(m_handlers.begin(), m_handlers.end(),
                         [](Handler* handler) {
                             if (handler->dead) {
                                 delete handler;
                                 return true;
                             }
                             return false;
                         }),
        m_handlers.end());
    for (Handler* handler : pending) {
        if (handler->dead) {
            delete handler;
        } else {
            insertSorted(handler);
        }
    }
    std::vector<Ref*> released;
    released.swap(m_toRelease);
    for (Ref* object : released) {
        object->release();
    }
}

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const
{
    for (Handler* handler : m_handlers) {
        if (!handler->dead && handler->delegate == delegate) {
            return handler;
        }
    }
    for (Handler* handler : m_pending) {
        if (!handler->dead && handler->delegate == delegate) {
            return handler;
        }
    }
    return nullptr;
}

} // namespace engine
