#pragma once

#include "engine/base/Selectors.h"

#include <climits>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
    struct Timer {
        Ref* target = nullptr;
        SEL_SCHEDULE selector = nullptr;
        std::string key;
        Callback callback;
        double interval = 0;
        double delay = 0;
        unsigned int repeat = 0;
        unsigned int timesFired = 0;
        double elapsed = 0;
        bool useDelay = false;
        bool dead = false;
    };
    struct Update {
        Ref* target = nullptr;
        int priority = 0;
        Callback callback;
        bool dead = false;
    };

    Timer* findTimer(SEL_SCHEDULE selector, const std::string& key, const Ref* target) const;
    void addTimer(Timer* timer, float interval, unsigned int repeat, float delay, bool paused);
    static void setTimer(Timer& timer, float interval, unsigned int repeat, float delay);
    void adoptTarget(Ref* target, bool paused);
    void dropTarget(Ref* target);
    void killTimer(Timer& timer);
    void killUpdate(Update& update);
    void fire(Timer& timer, float dt);
    void purge();

    std::vector<Update*> m_updates;
    std::vector<Timer*> m_timers;
    std::unordered_map<const Ref*, int> m_targetUses;
    std::unordered_set<const Ref*> m_pausedTargets;
    std::vector<Ref*> m_toRelease;
    float m_timeScale = 1;
    int m_updating = 0;
};

} // namespace engine
