#pragma once

#include "engine/base/EntryPool.h"
#include "engine/base/EntrySlot.h"
#include "engine/base/ReleaseQueue.h"
#include "engine/base/Selectors.h"

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Per-frame updates and timers. Each frame runs the updates by priority (lower first, insertion
// order within a priority), then the timers in the order they were scheduled. Targets are retained
// while something of theirs is scheduled. Scheduling or unscheduling from inside a callback is safe;
// what is scheduled during a frame first runs in the next one.
//
// Timers: interval 0 runs every frame. Otherwise a timer fires when its elapsed time reaches the
// interval (the delay, for the first firing) and gets the elapsed time since its last firing; an
// interval shorter than a frame fires once per frame. `repeat` counts the firings after the first
// one (0 fires once); kRepeatForever never ends.
//
// A target's entries are found through a per-target record that the target points to; removed
// entries are marked and freed in one pass later, so neither unscheduling nor a frame scans or copies the whole lists, and a
// steady frame allocates nothing.
class Scheduler {
public:
    static const unsigned int kRepeatForever = UINT_MAX;
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();

    // `paused` applies when the target has nothing scheduled yet; otherwise its current state holds.
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
        bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    // Function timers are told apart by key per target; scheduling an existing one updates it.
    void schedule(Callback callback, Ref* target, float interval, unsigned int repeat, float delay, bool paused,
        const std::string& key);
    void scheduleUpdate(Ref* target, int priority, bool paused, Callback update);

    void unscheduleSelector(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, Ref* target);
    void unscheduleUpdate(Ref* target);
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;
    bool isScheduled(const std::string& key, const Ref* target) const;
    bool isUpdateScheduled(const Ref* target) const;

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Scales dt for everything run here (1 is real time).
    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    void update(float dt);

private:
    struct Target;
    struct Timer {
        Ref* target = nullptr;
        Target* owner = nullptr;
        SEL_SCHEDULE selector = nullptr;
        std::string key;
        // Shared, so that a callback replaced while it runs lives to its end without a copy.
        std::shared_ptr<Callback> callback;
        double interval = 0;
        double delay = 0;
        unsigned int repeat = 0;
        unsigned int timesFired = 0;
        double elapsed = 0;
        unsigned long frame = 0; // the frame it was scheduled in
        bool useDelay = false;
        bool dead = false;
    };
    struct Update {
        Target* owner = nullptr;
        Callback callback;
        unsigned long frame = 0;
        bool dead = false;
    };
    // What one target has scheduled; found from the target itself (m_index), so nothing scans
    // the global lists.
    struct Target {
        Ref* target = nullptr;
        int uses = 0;
        bool paused = false;
        bool ownsSlot = false; // the record is in the target's own slot
        Update* update = nullptr;
        std::vector<Timer*> timers;
    };

    Timer* findTimer(SEL_SCHEDULE selector, const std::string& key, const Ref* target) const;
    Target* findTarget(const Ref* target) const;
    void addTimer(Timer* timer, float interval, unsigned int repeat, float delay, bool paused);
    static void setTimer(Timer& timer, float interval, unsigned int repeat, float delay);
    Target* adoptTarget(Ref* target, bool paused);
    void dropTarget(Target* owner);
    void killTimer(Timer* timer);
    void killUpdate(Update* update);
    void fire(Timer& timer, float dt);
    // Frees dead entries (after a frame, or once half of a list is dead) and releases targets.
    void purge(bool frameEnded = false);

    // Takes the dead entries out of the list, back into the pool.
    template <typename Entry>
    static void recycleDead(std::vector<Entry*>& list, EntryPool<Entry>& pool);

    // Updates by priority, each priority in insertion order; dead entries wait for purge().
    std::map<int, std::vector<Update*>> m_updates;
    std::vector<Timer*> m_timers;
    SlotIndex<Target> m_index{this};
    EntryPool<Timer> m_timerPool;
    EntryPool<Update> m_updatePool;
    EntryPool<Target> m_targetPool;
    size_t m_updateCount = 0;
    size_t m_deadUpdates = 0;
    size_t m_deadTimers = 0;
    unsigned long m_frame = 0;
    ReleaseQueue m_toRelease;
    float m_timeScale = 1;
    int m_updating = 0;
};

} // namespace engine
