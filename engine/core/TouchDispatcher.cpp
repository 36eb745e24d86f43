/*
 * Routes touches, tracked by id in m_touches, to registered handlers. Each input call updates its
 * Touch and passes it to dispatch(), which offers it to the targeted handlers and, unless one
 * swallows it, to the standard ones. Callbacks may change the registrations, so during a dispatch
 * new handlers wait in m_pending and kill() only marks removed ones. Once no dispatch is running,
 * compact() files the pending handlers, recycles the dead when enough have gathered, and releases
 * the retained objects.
 */
#include "engine/core/TouchDispatcher.h"

#include "engine/base/Console.h"
#include "engine/base/Ref.h"
#include "engine/base/Set.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchDelegate.h"

#include <algorithm>

namespace engine {

// Touches still down are released without a cancel call, as the handlers are removed first.
TouchDispatcher::~TouchDispatcher()
{
    removeAllDelegates();
    for (auto& entry : m_touches) {
        entry.second->release();
    }
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches)
{
    Handler* handler = m_pool.take();
    handler->delegate = delegate;
    handler->priority = priority;
    handler->swallows = swallowsTouches;
    add(handler);
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority)
{
    Handler* handler = m_pool.take();
    handler->delegate = delegate;
    handler->priority = priority;
    // A handler entry starts out as targeted, so only this kind has to change the flag.
    handler->targeted = false;
    add(handler);
}

// Takes over the entry and returns it to the pool if the delegate is null or already registered.
// The delegate is indexed at once, even when its filing has to wait, so lookups, removal and the
// duplicate check work on it during the same dispatch.
void TouchDispatcher::add(Handler* handler)
{
    if (!handler->delegate || find(handler->delegate)) {
        Console::log("TouchDispatcher: handler missing or already registered");
        m_pool.give(handler);
        return;
    }
    // Null for a delegate that is not a Ref. Such a delegate is not kept alive here and is
    // unregistered by its own destructor instead.
    handler->object = dynamic_cast<Ref*>(handler->delegate);
    if (handler->object) {
        handler->object->retain();
    }
    handler->ownsSlot = m_index.insert(handler->delegate->m_touchSlot, handler->delegate, handler);
    if (m_dispatching > 0) {
        m_pending.push_back(handler);
    } else {
        insert(handler);
    }
}

void TouchDispatcher::insert(Handler* handler)
{
    m_handlers[handler->priority].push_back(handler);
    ++m_count;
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
    for (auto& priority : m_handlers) {
        for (Handler* handler : priority.second) {
            // A second kill would list the entry twice in m_killed, and the pool would get it back
            // twice.
            if (!handler->dead) {
                kill(handler);
            }
        }
    }
    for (Handler* handler : m_pending) {
        if (!handler->dead) {
            kill(handler);
        }
    }
    compact(true);
}

// Replaces the entry with a copy instead of moving it, since the lists must not change during a
// dispatch. The copy takes the claims along, so touches already held still reach the handler.
void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate)
{
    Handler* old = find(delegate);
    if (!old || old->priority == priority) {
        return;
    }
    Handler* handler = m_pool.take();
    *handler = *old;
    handler->priority = priority;
    // The retain and the slot belong to the old entry; add() acquires both anew for the copy.
    handler->object = nullptr;
    handler->ownsSlot = false;
    // Must precede add(), which would otherwise find the old entry and refuse the copy. The
    // release queued here has not run yet, so the object is still alive when add() retains it.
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
    // This retain belongs to m_touches and is given back at the end of finishTouch().
    touch->retain();
    m_touches[id] = touch;
    m_lastTakers.clear();
    dispatch(touch, Phase::Began);
}

void TouchDispatcher::touchMoved(int id, const Point& location)
{
    auto found = m_touches.find(id);
    if (found == m_touches.end()) {
        return;
    }
    // Done even while dispatch is switched off, so the location is current when it is switched on
    // again.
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
    // The ids are copied first because finishTouch() erases from m_touches and a callback may end
    // or begin touches too; for the same reason each id is looked up again below.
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
    // Erased before the dispatch, so a callback that begins a touch with the same id starts a new
    // one instead of cancelling this one again.
    m_touches.erase(found);
    // Ending where the last move stopped keeps that move's delta: after a move from (0,0) to
    // (5,0), an end at (5,0) still reports (5,0), where another moveTo() would make it zero.
    if (touch->getLocation() != location) {
        touch->moveTo(location);
    }
    dispatch(touch, phase);
    // A claim can outlive its touch when dispatch was off at the end.
    for (auto& priority : m_handlers) {
        for (Handler* handler : priority.second) {
            auto& claims = handler->claims;
            // A leftover id would make the handler receive the moves of a later touch with the
            // same id that it never claimed.
            claims.erase(std::remove(claims.begin(), claims.end(), id), claims.end());
        }
    }
    touch->release();
}

void TouchDispatcher::dispatch(Touch* touch, Phase phase)
{
    if (!m_dispatchEvents) {
        return;
    }
    // A counter rather than a flag, because a callback may feed in another touch; compact() then
    // waits for the outermost dispatch to finish.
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
    // While a dispatch runs handlers are neither freed nor filed (see compact()), so the lists
    // stand still under the loops.
    for (auto& priority : m_handlers) {
        if (dispatchToPriority(touch, event, priority.second)) {
            return true;
        }
    }
    return false;
}

bool TouchDispatcher::dispatchToPriority(Touch* touch, TouchEvent* event, const std::vector<Handler*>& handlers)
{
    const int id = touch->getID();
    for (size_t i = handlers.size(); i-- > 0;) {
        Handler* handler = handlers[i];
        if (handler->dead || !handler->targeted) {
            continue;
        }
        if (event->getPhase() == Phase::Began) {
            if (handler->delegate->ccTouchBegan(touch, event)) {
                handler->claims.push_back(id);
                // The handler may have removed itself during the call. kill() has then already
                // taken it off the takers, and adding it here would bring back a pointer to a
                // delegate that may be gone.
                if (!handler->dead) {
                    m_lastTakers.push_back(handler->delegate);
                }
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
            // Erased before the call, because a handler that removes itself there has its claims
            // cleared by kill(), which would invalidate the iterator.
            handler->claims.erase(claim);
            handler->delegate->ccTouchEnded(touch, event);
            break;
        default:
            handler->claims.erase(claim);
            handler->delegate->ccTouchCancelled(touch, event);
            break;
        }
        // Stops later phases where the began stopped. If one handler claimed without swallowing
        // and the next claimed and swallowed, a move reaches both and goes no further.
        if (handler->swallows) {
            return true;
        }
    }
    return false;
}

// Standard handlers have no claims, so one added in the middle of a touch still gets its remaining
// phases. The set holds this one touch, is made only when a live standard handler turns up, and is
// shared by all of them.
void TouchDispatcher::dispatchStandard(Touch* touch, TouchEvent* event)
{
    Set* touches = nullptr;
    for (auto& priority : m_handlers) {
        const std::vector<Handler*>& handlers = priority.second;
        for (size_t i = handlers.size(); i-- > 0;) {
            Handler* handler = handlers[i];
            if (handler->dead || handler->targeted) {
                continue;
            }
            if (!touches) {
                touches = Set::create();
                touches->addObject(touch);
            }
            switch (event->getPhase()) {
            case Phase::Began:
                // Listed before the call, so that kill() can take the handler off again if it
                // removes itself during it.
                m_lastTakers.push_back(handler->delegate);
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
}

// Leaves the entry in its list, since a loop may be standing on it. Clearing the slot or index at
// once lets the same delegate be registered again straight away.
void TouchDispatcher::kill(Handler* handler)
{
    handler->dead = true;
    handler->claims.clear();
    m_lastTakers.erase(std::remove(m_lastTakers.begin(), m_lastTakers.end(), handler->delegate), m_lastTakers.end());
    // Only a handler holding the slot reads its delegate, which then is alive (it forgets
    // itself when it goes).
    TouchDelegate* delegate = handler->delegate;
    m_index.erase(handler->ownsSlot ? &delegate->m_touchSlot : nullptr, delegate);
    handler->ownsSlot = false;
    m_killed.push_back(handler);
    if (handler->object) {
        // Queued rather than released here, as the object may be in the middle of its own
        // callback.
        m_toRelease.push(handler->object);
        handler->object = nullptr;
    }
}

void TouchDispatcher::compact(bool force)
{
    if (m_dispatching > 0) {
        return;
    }
    std::vector<Handler*> pending;
    pending.swap(m_pending);
    for (Handler* handler : pending) {
        // One that died while waiting is never filed; it returns to the pool through m_killed.
        if (!handler->dead) {
            insert(handler);
        }
    }
    // Dead handlers stay listed until most of the lists are dead; they are then reused in the
    // order they died, which keeps a wave of new handlers close together in memory.
    if (!m_killed.empty() && (force || m_killed.size() * 4 > m_count * 3)) {
        // With 8 handlers listed, 6 dead are not enough (24 against 24), while the seventh starts
        // the pass (28 against 24).
        for (auto priority = m_handlers.begin(); priority != m_handlers.end();) {
            std::vector<Handler*>& handlers = priority->second;
            handlers.erase(std::remove_if(handlers.begin(), handlers.end(), [](Handler* h) { return h->dead; }),
                handlers.end());
            priority = handlers.empty() ? m_handlers.erase(priority) : std::next(priority);
        }
        // Counted afresh instead of subtracting m_killed.size(), because m_killed can include
        // handlers that died in m_pending and were never counted.
        m_count = 0;
        for (const auto& priority : m_handlers) {
            m_count += priority.second.size();
        }
        for (Handler* handler : m_killed) {
            m_pool.give(handler);
        }
        m_killed.clear();
    }
    m_toRelease.release();
}

// Called from the delegate's destructor. The dead entry may stay listed after the delegate is
// gone, which is why the dispatch loops test dead before using the delegate.
void TouchDispatcher::forget(TouchDelegate* delegate)
{
    if (Handler* handler = find(delegate)) {
        kill(handler);
        compact();
    }
}

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const
{
    return delegate ? m_index.find(delegate->m_touchSlot, delegate) : nullptr;
}

} // namespace engine
