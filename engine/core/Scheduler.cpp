#include "engine/core/Scheduler.h"

#include "engine/base/Ref.h"

#include <algorithm>

namespace engine {

namespace {

// Fixed steps of 1/30 s add up to a hair under whole intervals in floating point.
const double kTimeEpsilon = 1e-4;

} // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler()
{
    unscheduleAll();
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
    float delay, bool paused)
{
    if (!selector || !target) {
        return;
    }
    if (Timer* existing = findTimer(selector, std::string(), target)) {
        setTimer(*existing, interval, repeat, delay);
        return;
    }
    Timer* timer = new Timer();
    timer->target = target;
    timer->selector = selector;
    addTimer(timer, interval, repeat, delay, paused);
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused)
{
    scheduleSelector(selector, target, interval, kRepeatForever, 0, paused);
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned int repeat, float delay,
    bool paused, const std::string& key)
{
    if (!callback || !target || key.empty()) {
        return;
    }
    if (Timer* existing = findTimer(nullptr, key, target)) {
        existing->callback = std::move(callback);
        setTimer(*existing, interval, repeat, delay);
        return;
    }
    Timer* timer = new Timer();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    addTimer(timer, interval, repeat, delay, paused);
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, Callback update)
{
    if (!target || !update) {
        return;
    }
    // Adopted before the old update goes, so that its release cannot free the target.
    adoptTarget(target, paused);
    for (Update* old : m_updates) {
        if (old->target == target && !old->dead) {
            killUpdate(*old);
        }
    }
    Update* entry = new Update();
    entry->target = target;
    entry->priority = priority;
    entry->callback = std::move(update);
    auto position = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
        [](int value, const Update* other) { return value < other->priority; });
    m_updates.insert(position, entry);
    purge();
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target)
{
    if (Timer* timer = findTimer(selector, std::string(), target)) {
        killTimer(*timer);
        purge();
    }
}

void Scheduler::unschedule(const std::string& key, Ref* target)
{
    if (Timer* timer = findTimer(nullptr, key, target)) {
        killTimer(*timer);
        purge();
    }
}

void Scheduler::unscheduleUpdate(Ref* target)
{
    for (Update* update : m_updates) {
        if (update->target == target && !update->dead) {
            killUpdate(*update);
        }
    }
    purge();
}

void Scheduler::unscheduleAllForTarget(Ref* target)
{
    for (Timer* timer : m_timers) {
        if (timer->target == target && !timer->dead) {
            killTimer(*timer);
        }
    }
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll()
{
    for (Timer* timer : m_timers) {
        if (!timer->dead) {
            killTimer(*timer);
        }
    }
    for (Update* update : m_updates) {
        if (!update->dead) {
            killUpdate(*update);
        }
    }
    purge();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const
{
    return findTimer(selector, std::string(), target) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const
{
    return findTimer(nullptr, key, target) != nullptr;
}

bool Scheduler::isUpdateScheduled(const Ref* target) const
{
    return std::any_of(m_updates.begin(), m_updates.end(),
        [target](const Update* update) { return update->target == target && !update->dead; });
}

void Scheduler::pauseTarget(Ref* target)
{
    if (m_targetUses.count(target)) {
        m_pausedTargets.insert(target);
    }
}

void Scheduler::resumeTarget(Ref* target)
{
    m_pausedTargets.erase(target);
}

bool Scheduler::isTargetPaused(const Ref* target) const
{
    return m_pausedTargets.count(target) > 0;
}

void Scheduler::update(float dt)
{
    dt *= m_timeScale;
    ++m_updating;
    // Entries are freed only by purge(), so the copies stay valid while callbacks change things.
    std::vector<Update*> updates = m_updates;
    for (Update* update : updates) {
        if (!update->dead && !isTargetPaused(update->target)) {
            update->callback(dt);
        }
    }
    std::vector<Timer*> timers = m_timers;
    for (Timer* timer : timers) {
        if (!timer->dead && !isTargetPaused(timer->target)) {
            fire(*timer, dt);
        }
    }
    --m_updating;
    purge();
}

Scheduler::Timer* Scheduler::findTimer(SEL_SCHEDULE selector, const std::string& key, const Ref* target) const
{
    for (Timer* timer : m_timers) {
        if (!timer->dead && timer->target == target && timer->selector == selector && timer->key == key) {
            return timer;
        }
    }
    return nullptr;
}

void Scheduler::addTimer(Timer* timer, float interval, unsigned int repeat, float delay, bool paused)
{
    setTimer(*timer, interval, repeat, delay);
    adoptTarget(timer->target, paused);
    m_timers.push_back(timer);
}

void Scheduler::setTimer(Timer& timer, float interval, unsigned int repeat, float delay)
{
    timer.interval = std::max(0.0f, interval);
    timer.repeat = repeat;
    timer.delay = std::max(0.0f, delay);
    timer.useDelay = delay > 0;
    timer.timesFired = 0;
    timer.elapsed = 0;
}

void Scheduler::adoptTarget(Ref* target, bool paused)
{
    int& uses = m_targetUses[target];
    if (uses++ > 0) {
        return;
    }
    target->retain();
    if (paused) {
        m_pausedTargets.insert(target);
    } else {
        m_pausedTargets.erase(target);
    }
}

void Scheduler::dropTarget(Ref* target)
{
    auto found = m_targetUses.find(target);
    if (--found->second > 0) {
        return;
    }
    m_targetUses.erase(found);
    m_pausedTargets.erase(target);
    m_toRelease.push_back(target);
}

void Scheduler::killTimer(Timer& timer)
{
    timer.dead = true;
    dropTarget(timer.target);
}

void Scheduler::killUpdate(Update& update)
{
    update.dead = true;
    dropTarget(update.target);
}

void Scheduler::fire(Timer& timer, float dt)
{
    timer.elapsed += dt;
    double due = timer.useDelay ? timer.delay : timer.interval;
    if (timer.elapsed + kTimeEpsilon < due) {
        return;
    }
    float elapsed = static_cast<float>(timer.elapsed);
    timer.elapsed = 0;
    timer.useDelay = false;
    bool last = timer.repeat != kRepeatForever && timer.timesFired >= timer.repeat;
    ++timer.timesFired;
    // Killed before the call so that the callback may schedule the same selector afresh; the
    // target's release waits for purge(), so it lives through the call.
    if (last) {
        killTimer(timer);
    }
    if (timer.selector) {
        (timer.target->*timer.selector)(elapsed);
    } else {
        Callback callback = timer.callback;
        callback(elapsed);
    }
}

void Scheduler::purge()
{
    if (m_updating > 0) {
        return;
    }
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(),
                       [](Timer* timer) {
                           if (timer->dead) {
                               delete timer;
                               return true;
                           }
                           return false;
                       }),
        m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(),
                        [](Update* update) {
                            if (update->dead) {
                                delete update;
                                return true;
                            }
                            return false;
                        }),
        m_updates.end());
    std::vector<Ref*> released;
    released.swap(m_toRelease);
    for (Ref* target : released) {
        target->release();
    }
}

} // namespace engine
