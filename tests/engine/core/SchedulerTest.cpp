/*
 * Checks when scheduled callbacks fire, in what order and how they stop, by stepping a headless
 * engine in fixed frames of 1/30 s. The fixture puts a Ticker into the running scene, and run()
 * numbers the frames from 1, so callbacks can note the frame they fired in and tests can compare
 * whole lists. An interval of 0.1 s is thus due in frames 3, 6 and 9.
 */
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qvtest::HeadlessEngine;

// A running node whose selector timers record the frame and the time they were given.
class Ticker : public engine::Node {
public:
    void tick(float dt)
    {
        frames.push_back(frame);
        times.push_back(dt);
        // Ends its own timer from inside the callback once enough firings are recorded; with
        // stopAfter at 0 it keeps going.
        if (stopAfter > 0 && static_cast<int>(frames.size()) == stopAfter) {
            unschedule(schedule_selector(Ticker::tick));
        }
    }
    // log is null until a test sets it, so set it before scheduling this method.
    void other(float) { log->push_back(getName()); }

    int frame = 0;
    int stopAfter = 0;
    std::vector<int> frames;
    std::vector<float> times;
    std::vector<std::string>* log = nullptr;
};

class SchedulerTest : public ::testing::Test {
protected:
    SchedulerTest()
    {
        ticker = new Ticker();
        engine.scene()->addChild(ticker);
        // The scene now holds the node, so the reference from new is given up and ticker is a
        // borrowed pointer.
        ticker->release();
    }
    // Numbering starts again at 1 in each call, so recorded frames are relative to the run() they
    // happened in.
    void run(int frames)
    {
        for (int i = 1; i <= frames; ++i) {
            ticker->frame = i;
            engine.step();
        }
    }

    HeadlessEngine engine;
    Ticker* ticker;
};

// repeat counts the firings after the first, so 2 gives three firings and 0 gives one. With a
// delay, the first firing comes when the delay is over and the interval counts from there: 0.2 s
// and then 0.1 s give frames 6 and 9.
struct TimingCase {
    const char* name;
    float interval;
    unsigned int repeat;
    float delay;
    std::vector<int> frames;
};

TEST_F(SchedulerTest, IntervalRepeatAndDelayOverFixedSteps)
{
    const unsigned int forever = engine::Scheduler::kRepeatForever;
    const TimingCase cases[] = {
        {"every frame", 0, forever, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"every 0.1 s", 0.1f, forever, 0, {3, 6, 9}},
        {"shorter than a frame", 0.01f, forever, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"three times", 0.1f, 2, 0, {3, 6, 9}},
        {"repeat 0 fires once", 0.1f, 0, 0, {3}},
        {"delay then interval", 0.1f, forever, 0.2f, {6, 9}},
        {"delay then every frame", 0, 2, 0.1f, {3, 4, 5}},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ticker->frames.clear();
        ticker->schedule(schedule_selector(Ticker::tick), c.interval, c.repeat, c.delay);
        run(10);
        // Ends the timers that repeat forever, and lets the next case start with no elapsed time
        // carried over.
        ticker->unschedule(schedule_selector(Ticker::tick));
        EXPECT_EQ(ticker->frames, c.frames);
    }
}

TEST_F(SchedulerTest, TimersGetTheTimeSinceTheirLastFiring)
{
    ticker->schedule(schedule_selector(Ticker::tick), 0.1f);
    run(6);
    ASSERT_EQ(ticker->times.size(), 2u);
    // The callback gets the time since it last fired, about three frames, and not the length of
    // the latest frame.
    EXPECT_NEAR(ticker->times[0], 0.1f, 1e-4);
    EXPECT_NEAR(ticker->times[1], 0.1f, 1e-4);

    ticker->times.clear();
    ticker->unschedule(schedule_selector(Ticker::tick));
    ticker->schedule(schedule_selector(Ticker::tick), 0.01f);
    run(2);
    ASSERT_EQ(ticker->times.size(), 2u);
    // An interval shorter than a frame fires once per frame and reports the real frame time, not
    // 0.01.
    EXPECT_NEAR(ticker->times[0], HeadlessEngine::kFrame, 1e-6);
}

TEST_F(SchedulerTest, ScheduleOnceFiresOnceAfterTheDelay)
{
    ticker->scheduleOnce(schedule_selector(Ticker::tick), 0.5f);
    // 0.5 s is 15 frames; the other 15 leave room for an unwanted second firing to show.
    run(30);
    EXPECT_EQ(ticker->frames, std::vector<int>{15});
    EXPECT_FALSE(ticker->isScheduled(schedule_selector(Ticker::tick)));
}

TEST_F(SchedulerTest, UnschedulingInsideTheCallbackStopsItAndSparesTheOthers)
{
    std::vector<std::string> log;
    ticker->log = &log;
    ticker->setName("other");
    // The stop comes in frame 2, before the other timer has run in that frame. Five log entries in
    // five frames show that it missed none.
    ticker->stopAfter = 2;
    ticker->schedule(schedule_selector(Ticker::tick));
    ticker->schedule(schedule_selector(Ticker::other));
    run(5);
    EXPECT_EQ(ticker->frames, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.size(), 5u);
}

TEST_F(SchedulerTest, ACallbackMayUnscheduleEverythingOfItsTarget)
{
    int calls = 0;
    // The running callback removes its own timer, the next one and the update together. calls
    // stays at 1 only if the second timer is already skipped in this frame.
    ticker->schedule([&](float) { ++calls; ticker->unscheduleAllSelectors(); }, "first");
    ticker->schedule([&](float) { ++calls; }, "second");
    ticker->scheduleUpdate();
    run(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, ScheduledDuringAFrameFirstRunsInTheNext)
{
    std::vector<int> inner;
    // outer fires in frame 1. The timer it adds has no interval, yet its first firing is in frame
    // 2.
    ticker->scheduleOnce(
        [&](float) { ticker->schedule([&](float) { inner.push_back(ticker->frame); }, "inner"); }, "outer", 0);
    run(3);
    EXPECT_EQ(inner, (std::vector<int>{2, 3}));
}

TEST_F(SchedulerTest, OnceTimerMayRearmItselfFromItsCallback)
{
    std::vector<int> frames;
    // Kept in a named std::function so that the lambda can schedule itself again. It is captured
    // by reference and must outlive the last firing, which falls within run(12).
    std::function<void(float)> again = [&](float) {
        frames.push_back(ticker->frame);
        if (frames.size() < 3) {
            // Uses the key of the timer that is firing right now, so finishing the old timer must
            // not remove the new one.
            ticker->scheduleOnce(again, "again", 0.1f);
        }
    };
    ticker->scheduleOnce(again, "again", 0.1f);
    run(12);
    EXPECT_EQ(frames, (std::vector<int>{3, 6, 9}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityThenInsertionOrder)
{
    std::vector<std::string> order;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The number in each name is its priority. Lower ones run first, and equal ones keep this
    // order: a-1 before e-1, b0 before d0.
    const std::pair<const char*, int> entries[] = {{"b0", 0}, {"c5", 5}, {"a-1", -1}, {"d0", 0}, {"e-1", -1}};
    std::vector<engine::Node*> nodes;
    for (const auto& entry : entries) {
        engine::Node* node = engine::Node::create();
        engine.scene()->addChild(node);
        const char* name = entry.first;
        scheduler->scheduleUpdate(node, entry.second, false, [&order, name](float) { order.push_back(name); });
    }
    engine.step();
    EXPECT_EQ(order, (std::vector<std::string>{"a-1", "e-1", "b0", "d0", "c5"}));
}

TEST_F(SchedulerTest, PausedTargetsMissFramesUntilResumed)
{
    ticker->schedule(schedule_selector(Ticker::tick));
    run(2);
    ticker->pauseSchedulerAndActions();
    run(3);
    ticker->resumeSchedulerAndActions();
    run(1);
    // The last 1 is the first frame of the third run(). The three paused frames are not made up
    // for afterwards.
    EXPECT_EQ(ticker->frames, (std::vector<int>{1, 2, 1}));
}

TEST_F(SchedulerTest, ANodeOffTheSceneDoesNotTickUntilItEnters)
{
    Ticker* offstage = new Ticker();
    // Scheduling is allowed before the node is in a scene; the timer waits and ticks in the first
    // frame after addChild().
    offstage->schedule(schedule_selector(Ticker::tick));
    run(2);
    EXPECT_TRUE(offstage->frames.empty());
    engine.scene()->addChild(offstage);
    offstage->release();
    run(1);
    EXPECT_EQ(offstage->frames.size(), 1u);
}

TEST_F(SchedulerTest, TheSchedulerKeepsItsTargetsAliveUntilUnscheduled)
{
    ticker->schedule(schedule_selector(Ticker::tick));
    ticker->retain();
    // Without clean-up the timer stays, and with it the scheduler's reference, so the count is
    // above the one taken here.
    ticker->removeFromParentAndCleanup(false);
    EXPECT_GT(ticker->getReferenceCount(), 1u);
    ticker->unscheduleAllSelectors();
    EXPECT_EQ(ticker->getReferenceCount(), 1u);
    ticker->release();
}

// Many targets come and go: the updates left run by priority then insertion, the timers left in
// the order they were scheduled, and a timer scheduled afresh starts from nothing.
TEST_F(SchedulerTest, TargetsThatComeAndGoLeaveTheOthersInOrder)
{
    std::vector<std::string> order;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < 12; ++i) {
        engine::Node* node = engine::Node::create();
        engine.scene()->addChild(node);
        const std::string name = std::to_string(i);
        // Priorities cycle through -1, 0 and 1. Of the nodes that are left, 9 gets -1, then 1, 4
        // and 7 get 0, and 11 gets 1, which is the order of the u marks. The t marks follow
        // scheduling order alone.
        scheduler->scheduleUpdate(node, i % 3 - 1, false, [&order, name](float) { order.push_back("u" + name); });
        node->schedule([&order, name](float) { order.push_back("t" + name); }, "tick", 0);
        nodes.push_back(node);
    }
    engine.step(2);
    for (int i : {0, 2, 3, 5, 6, 8, 10}) {
        nodes[i]->unscheduleAllSelectors();
    }
    // Drops the marks of the first two frames, which still include the removed nodes.
    order.clear();
    engine.step();
    EXPECT_EQ(order, (std::vector<std::string>{"u9", "u1", "u4", "u7", "u11", "t1", "t4", "t7", "t9", "t11"}));

    std::vector<int> fired;
    // Node 1 has already been ticking for three frames, but the new timer must count from now: 0.5
    // s is frame 15, and the next firing would be in frame 30, after the run ends.
    nodes[1]->schedule([&](float) { fired.push_back(ticker->frame); }, "late", 0.5f);
    ticker->frame = 0;
    run(20);
    EXPECT_EQ(fired, (std::vector<int>{15}));
}

} // namespace
