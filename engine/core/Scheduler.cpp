/*
 * Runs per-frame updates and timed calls for targets, driven by update(), which calls what is due
 * and then purges. Scheduling makes an entry, or resets a matching timer, and ties a new entry to
 * its target's record through adoptTarget(); the record counts its entries in uses and holds one
 * retain on the target. Unscheduling only marks entries dead and, with the last one, drops the
 * record and queues the target's release. The freeing and releasing happen in purge(), which does
 * nothing while update() is running, so the lists being walked can grow but not shrink.
 */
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

template <typename Entry>
void Scheduler::recycleDead(std::vector<Entry*>& list, EntryPool<Entry>& pool)
{
    // remove_if tests each entry once and keeps the survivors in order, so a dead entry goes back
    // to the pool once and the firing order of the others holds.
    list.erase(std::remove_if(list.begin(), list.end(),
                   [&pool](Entry* entry) {
                       if (!entry->dead) {
                           return false;
                       }
                       pool.give(entry);
                       return true;
                   }),
        list.end());
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
    float delay, bool paused)
{
    if (!selector || !target) {
        return;
    }
    if (Timer* existing = findTimer(selector, std::string(), target)) {
        // Restarts the timer in place: elapsed time and firing count return to zero, its position
        // in the list stays, and the paused argument is ignored.
        setTimer(*existing, interval, repeat, delay);
        return;
    }
    Timer* timer = m_timerPool.take();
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
        existing->callback = std::make_shared<Callback>(std::move(callback));
        setTimer(*existing, interval, repeat, delay);
        return;
    }
    Timer* timer = m_timerPool.take();
    timer->target = target;
    timer->key = key;
    timer->callback = std::make_shared<Callback>(std::move(callback));
    addTimer(timer, interval, repeat, delay, paused);
}

void Scheduler::scheduleUpdate(Ref* target, int priority, bool paused, Callback update)
{
    if (!target || !update) {
        return;
    }
    // Adopted before the old update goes, so that its release cannot free the target.
    Target* owner = adoptTarget(target, paused);
    // The new update is already counted, so for a target with just an update uses goes from 1 to 2
    // and back to 1 here, and the record keeps its pause state.
    if (owner->update) {
        // The old entry keeps its callback until purge(), so an update may replace itself from
        // within its own call.
        killUpdate(owner->update);
    }
    Update* entry = m_updatePool.take();
    entry->owner = owner;
    entry->callback = std::move(update);
    entry->frame = m_frame;
    owner->update = entry;
    m_updates[priority].push_back(entry);
    ++m_updateCount;
    purge();
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Ref* target)
{
    if (Timer* timer = findTimer(selector, std::string(), target)) {
        killTimer(timer);
        purge();
    }
}

void Scheduler::unschedule(const std::string& key, Ref* target)
{
    if (Timer* timer = findTimer(nullptr, key, target)) {
        killTimer(timer);
        purge();
    }
}

void Scheduler::unscheduleUpdate(Ref* target)
{
    Target* owner = findTarget(target);
    if (owner && owner->update) {
        killUpdate(owner->update);
        purge();
    }
}

void Scheduler::unscheduleAllForTarget(Ref* target)
{
    Target* owner = findTarget(target);
    if (!owner) {
        return;
    }
    // One more use keeps the record alive while its entries go.
    ++owner->uses;
    // Each kill takes its timer out of this vector. With two timers and an update, uses is 3,
    // raised to 4 above; the kills bring it to 1 and the final dropTarget() to 0.
    while (!owner->timers.empty()) {
        killTimer(owner->timers.back());
    }
    if (owner->update) {
        killUpdate(owner->update);
    }
    dropTarget(owner);
    purge();
}

void Scheduler::unscheduleAll()
{
    for (size_t i = 0; i < m_timers.size(); ++i) {
        // A second kill would take another use off the record and count the entry as dead twice.
        if (!m_timers[i]->dead) {
            killTimer(m_timers[i]);
        }
    }
    for (auto& priority : m_updates) {
        for (Update* update : priority.second) {
            if (!update->dead) {
                killUpdate(update);
            }
        }
    }
    purge(true);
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
    const Target* owner = findTarget(target);
    return owner && owner->update;
}

// The flag sits on the record, so it covers the target's update and all its timers, but a target
// with nothing scheduled has no record and is left as it is. The state is lost when the last entry
// goes.
void Scheduler::pauseTarget(Ref* target)
{
    if (Target* owner = findTarget(target)) {
        owner->paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target)
{
    if (Target* owner = findTarget(target)) {
        owner->paused = false;
    }
}

bool Scheduler::isTargetPaused(const Ref* target) const
{
    const Target* owner = findTarget(target);
    return owner && owner->paused;
}

// Paused timers are skipped rather than advanced, so they resume with the elapsed time they had.
// With a time scale of 0 the updates still run and get a dt of 0.
void Scheduler::update(float dt)
{
    dt *= m_timeScale;
    ++m_updating;
    // Entries are freed only by purge(), so they stay valid while callbacks change things; those
    // scheduled in this frame carry its number and wait for the next one.
    ++m_frame;
    for (auto& priority : m_updates) {
        const std::vector<Update*>& updates = priority.second;
        // Walked by index with the size read each time, because a callback may append to this
        // vector and move its storage. Adding a new priority to the map does not disturb the outer
        // loop.
        for (size_t i = 0; i < updates.size(); ++i) {
            Update* update = updates[i];
            // The dead test must come first: the owner of a dead entry may already be back in the
            // pool or serve another target.
            if (!update->dead && update->frame != m_frame && !update->owner->paused) {
                update->callback(dt);
            }
        }
    }
    for (size_t i = 0; i < m_timers.size(); ++i) {
        Timer* timer = m_timers[i];
        if (!timer->dead && timer->frame != m_frame && !timer->owner->paused) {
            fire(*timer, dt);
        }
    }
    --m_updating;
    purge(true);
}

Scheduler::Target* Scheduler::findTarget(const Ref* target) const
{
    return target ? m_index.find(target->m_schedulerSlot, target) : nullptr;
}

// Serves both kinds of timer: selector timers have an empty key, function timers a null selector
// and a key that is not empty, so one kind cannot match the other.
Scheduler::Timer* Scheduler::findTimer(SEL_SCHEDULE selector, const std::string& key, const Ref* target) const
{
    const Target* owner = findTarget(target);
    if (!owner) {
        return nullptr;
    }
    for (Timer* timer : owner->timers) {
        if (timer->selector == selector && timer->key == key) {
            return timer;
        }
    }
    return nullptr;
}

void Scheduler::addTimer(Timer* timer, float interval, unsigned int repeat, float delay, bool paused)
{
    setTimer(*timer, interval, repeat, delay);
    timer->owner = adoptTarget(timer->target, paused);
    timer->owner->timers.push_back(timer);
    timer->frame = m_frame;
    m_timers.push_back(timer);
}

// Negative times count as 0, and a delay of 0 means the first firing waits for the interval. With
// delay 2 and interval 5 the firings fall due at 2, 7 and 12 seconds.
void Scheduler::setTimer(Timer& timer, float interval, unsigned int repeat, float delay)
{
    timer.interval = std::max(0.0f, interval);
    timer.repeat = repeat;
    timer.delay = std::max(0.0f, delay);
    timer.useDelay = delay > 0;
    timer.timesFired = 0;
    timer.elapsed = 0;
}

// The target is retained once per record, not once per entry; later entries only raise uses. Each
// call must be matched by one dropTarget().
Scheduler::Target* Scheduler::adoptTarget(Ref* target, bool paused)
{
    Target* owner = findTarget(target);
    if (owner) {
        ++owner->uses;
        return owner;
    }
    owner = m_targetPool.take();
    owner->target = target;
    owner->uses = 1;
    owner->paused = paused;
    owner->ownsSlot = m_index.insert(target->m_schedulerSlot, target, owner);
    target->retain();
    return owner;
}

void Scheduler::dropTarget(Target* owner)
{
    if (--owner->uses > 0) {
        return;
    }
    Ref* target = owner->target;
    // The target's slot can still be used here because the retain is only queued for release
    // below, not given back yet.
    m_index.erase(owner->ownsSlot ? &target->m_schedulerSlot : nullptr, target);
    owner->ownsSlot = false;
    m_toRelease.push(target);
    m_targetPool.give(owner);
}

void Scheduler::killTimer(Timer* timer)
{
    timer->dead = true;
    ++m_deadTimers;
    std::vector<Timer*>& timers = timer->owner->timers;
    timers.erase(std::find(timers.begin(), timers.end(), timer));
    dropTarget(timer->owner);
}

void Scheduler::killUpdate(Update* update)
{
    update->dead = true;
    ++m_deadUpdates;
    update->owner->update = nullptr;
    dropTarget(update->owner);
}

void Scheduler::fire(Timer& timer, float dt)
{
    timer.elapsed += dt;
    double due = timer.useDelay ? timer.delay : timer.interval;
    // With interval 1 an elapsed time of 0.99995 counts as due, since adding 0.0001 takes it past
    // 1.
    if (timer.elapsed + kTimeEpsilon < due) {
        return;
    }
    float elapsed = static_cast<float>(timer.elapsed);
    // The timer's state is settled before the callback runs, so a callback that reschedules this
    // timer does not have its fresh values overwritten afterwards.
    timer.elapsed = 0;
    timer.useDelay = false;
    // timesFired still excludes this firing: with repeat 2 it reads 0, 1 and then 2, so the third
    // firing is the last.
    bool last = timer.repeat != kRepeatForever && timer.timesFired >= timer.repeat;
    ++timer.timesFired;
    // Killed before the call so that the callback may schedule the same selector afresh; the
    // target's release waits for purge(), so it lives through the call.
    if (last) {
        killTimer(&timer);
    }
    if (timer.selector) {
        (timer.target->*timer.selector)(elapsed);
    } else {
        std::shared_ptr<Callback> callback = timer.callback;
        (*callback)(elapsed);
    }
}

void Scheduler::purge(bool frameEnded)
{
    if (m_updating > 0) {
        return;
    }
    // Between frames the cleanup waits until more than half are dead: of 10 timers the sixth death
    // triggers it, as 12 exceeds 10. This spreads the cost of a pass over many removals.
    if (m_deadTimers > 0 && (frameEnded || m_deadTimers * 2 > m_timers.size())) {
        recycleDead(m_timers, m_timerPool);
        m_deadTimers = 0;
    }
    if (m_deadUpdates > 0 && (frameEnded || m_deadUpdates * 2 > m_updateCount)) {
        for (auto priority = m_updates.begin(); priority != m_updates.end();) {
            std::vector<Update*>& updates = priority->second;
            recycleDead(updates, m_updatePool);
            // Empty priorities are dropped during the walk; erase returns the next position, so
            // the iterator stays valid.
            priority = updates.empty() ? m_updates.erase(priority) : std::next(priority);
        }
        m_updateCount -= m_deadUpdates;
        m_deadUpdates = 0;
    }
    // Comes last, when the lists and counts are consistent again, in case a release leads back
    // into the scheduler.
    m_toRelease.release();
}

} // namespace engine
