#pragma once

#include "engine/base/EntryPool.h"
#include "engine/base/EntrySlot.h"
#include "engine/base/Point.h"
#include "engine/base/ReleaseQueue.h"
#include "engine/core/TouchEvent.h"

#include <cstddef>
#include <map>
#include <vector>

namespace engine {

class Ref;
class Touch;
class TouchDelegate;

// Hands touches to handlers. Targeted handlers are asked first, lower priority first and, among
// equal priorities, the one registered last first. A targeted handler claims a touch by answering
// true on began and then receives that touch's moves and its end or cancel; a claiming handler that
// swallows keeps the touch from the handlers after it. Standard handlers get the touches nobody
// swallowed. Handlers that are Ref objects are retained while registered. Adding, removing or
// re-prioritising handlers during a dispatch is safe: a removed handler hears nothing more, an added
// one takes part from the next touch. A handler's entry is found from the handler itself (or, for
// one registered with another dispatcher too, through an index) and entries are kept per
// priority, so registering or removing one neither scans nor reorders the others.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher();

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool hasDelegate(const TouchDelegate* delegate) const;

    // The global switch: while off, touches reach nobody.
    void setDispatchEvents(bool dispatch) { m_dispatchEvents = dispatch; }
    bool isDispatchEvents() const { return m_dispatchEvents; }

    // The one entry for input, from the platform glue and tests; world coordinates. A began for
    // an id still down cancels the old touch first; moves and ends of unknown ids are ignored.
    void touchBegan(int id, const Point& location);
    void touchMoved(int id, const Point& location);
    void touchEnded(int id, const Point& location);
    void touchCancelled(int id, const Point& location);
    // Cancels every touch still down (the app going to the background).
    void cancelAllTouches();
    // Who took the last touch to begin, in the order they got it: the targeted handlers that
    // claimed it, then, when none of them swallowed it, the standard handlers. A handler removed
    // since is left out.
    const std::vector<TouchDelegate*>& getLastTouchTakers() const { return m_lastTakers; }

private:
    friend class TouchDelegate;
    using Phase = TouchEvent::Phase;
    struct Handler {
        TouchDelegate* delegate = nullptr;
        Ref* object = nullptr;
        int priority = 0;
        bool targeted = true;
        bool swallows = false;
        bool dead = false;
        bool ownsSlot = false; // holds the delegate's own entry slot
        std::vector<int> claims;
    };

    void add(Handler* handler);
    void insert(Handler* handler);
    void dispatch(Touch* touch, Phase phase);
    bool dispatchTargeted(Touch* touch, TouchEvent* event);
    // The targeted handlers of one priority, newest first; true when the touch was swallowed.
    bool dispatchToPriority(Touch* touch, TouchEvent* event, const std::vector<Handler*>& handlers);
    void dispatchStandard(Touch* touch, TouchEvent* event);
    void finishTouch(int id, const Point& location, Phase phase);
    void kill(Handler* handler);
    // The delegate is being destroyed.
    void forget(TouchDelegate* delegate);
    // Files the handlers added during a dispatch and, once most are dead, takes the dead ones out.
    void compact(bool force = false);
    Handler* find(const TouchDelegate* delegate) const;

    // Per priority, lower first; each in registration order (asked from the back, newest first).
    std::map<int, std::vector<Handler*>> m_handlers;
    SlotIndex<Handler> m_index{this};
    size_t m_count = 0; // handlers in m_handlers, dead ones included
    std::vector<Handler*> m_killed;
    std::vector<Handler*> m_pending;
    EntryPool<Handler> m_pool;
    ReleaseQueue m_toRelease;
    std::map<int, Touch*> m_touches;
    bool m_dispatchEvents = true;
    int m_dispatching = 0;
    std::vector<TouchDelegate*> m_lastTakers;
};

} // namespace engine
