/*
 * Drives the director frame by frame and checks what a frame runs and in which order: work queued
 * for the main thread, scheduled callbacks, actions, the pool drain, then drawing. A scene change
 * waits for the next frame, and a stopped director still serves the queue. Callbacks record into
 * local logs and counters captured by reference, so these must outlive the last step that can
 * reach them.
 */
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/RenderTarget.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::Director;

// Logs a mark instead of drawing. The log is held by plain pointer, so it must stay alive for as
// long as this is the director's render target.
class Recorder : public engine::RenderTarget {
public:
    explicit Recorder(std::vector<std::string>* log) : m_log(log) {}
    void drawScene(engine::Scene*) override { m_log->push_back("draw"); }

private:
    std::vector<std::string>* m_log;
};

// A node that notes its own destruction, to see when the pool drains.
class Marker : public engine::Node {
public:
    explicit Marker(std::vector<std::string>* log) : m_log(log) {}
    ~Marker() override { m_log->push_back("pool"); }

private:
    std::vector<std::string>* m_log;
};

TEST(Director, FrameRunsQueueSchedulerActionsPoolThenDrawing)
{
    qvtest::HeadlessEngine engine;
    std::vector<std::string> log;
    Recorder recorder(&log);
    Director* director = Director::getInstance();
    engine::Scene* scene = engine.scene();

    // Each stage, when it runs, queues the marks of the stages after it, so a wrong order shows.
    director->performInMainThread([&] {
        log.push_back("queue");
        // A timer with delay 0 set up from the queue still fires in this same frame, because the
        // scheduler's turn comes later.
        scene->scheduleOnce([&](float) { log.push_back("scheduler"); }, "once", 0);
        // The action is also started ahead of its stage, so a single step reaches all five marks.
        // The marker it creates has only the pool's reference, and its destructor logs the moment
        // of the drain.
        scene->runAction(engine::CallFunc::create([&] {
            log.push_back("actions");
            (new Marker(&log))->autorelease();
        }));
    });
    director->setRenderTarget(&recorder);
    engine.step();
    // recorder is declared after engine and so dies before it; the director must not be left
    // pointing at it during teardown.
    director->setRenderTarget(nullptr);

    EXPECT_EQ(log, (std::vector<std::string>{"queue", "scheduler", "actions", "pool", "draw"}));
}

TEST(Director, NothingIsDrawnWithoutARenderTarget)
{
    qvtest::HeadlessEngine engine;
    std::vector<std::string> log;
    Recorder recorder(&log);
    // This frame runs before a target is set, so only the two later frames may log.
    engine.step();
    Director::getInstance()->setRenderTarget(&recorder);
    engine.step(2);
    Director::getInstance()->setRenderTarget(nullptr);
    EXPECT_EQ(log.size(), 2u);
}

TEST(Director, ReplaceSceneWaitsForTheNextFrameAndCancelsTheOldScenesWork)
{
    qvtest::HeadlessEngine engine;
    engine::Scene* old = engine.scene();
    // The old scene is examined after the director has dropped it, which takes a reference of its
    // own.
    old->retain();
    int ticks = 0;
    bool actionRan = false;
    old->schedule([&](float) { ++ticks; }, "tick");
    old->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([&] { actionRan = true; })}));
    engine.step();
    ASSERT_EQ(ticks, 1);

    engine::Scene* next = engine::Scene::create();
    Director::getInstance()->replaceScene(next);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), old);
    // 40 frames are about 1.33 s, past the one-second delay, so the old action would have run had
    // it survived. ticks stays at 1 because the change comes before the scheduler's turn in the
    // first of these frames.
    engine.step(40);

    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
    EXPECT_FALSE(old->isRunning());
    EXPECT_TRUE(next->isRunning());
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(actionRan);
    EXPECT_EQ(old->numberOfRunningActions(), 0u);
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("tick", old));
    old->release();
}

TEST(Director, ReplacingWithTheRunningSceneKeepsItRunning)
{
    qvtest::HeadlessEngine engine;
    int ticks = 0;
    engine.scene()->schedule([&](float) { ++ticks; }, "tick");
    Director::getInstance()->replaceScene(engine::Scene::create());
    // The later of two requests wins. As it names the scene that is already running, that scene's
    // timer must survive: two frames, two ticks.
    Director::getInstance()->replaceScene(engine.scene());
    engine.step(2);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), engine.scene());
    EXPECT_EQ(ticks, 2);
}

TEST(Director, StoppedAnimationRunsOnlyTheQueue)
{
    qvtest::HeadlessEngine engine;
    int ticks = 0;
    int queued = 0;
    engine.scene()->schedule([&](float) { ++ticks; }, "tick");
    Director::getInstance()->stopAnimation();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    Director::getInstance()->performInMainThread([&] { ++queued; });
    // Three steps run the queued item once, so an item leaves the queue when it runs, while the
    // timer doesn't move at all.
    engine.step(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(queued, 1);
    Director::getInstance()->startAnimation();
    engine.step();
    EXPECT_EQ(ticks, 1);
}

TEST(Director, WorkFromOtherThreadsRunsOnTheMainThreadInOrder)
{
    qvtest::HeadlessEngine engine;
    // seen and allOnMain need no lock: the workers only post, and the posted items touch both from
    // the main thread after the workers have been joined.
    std::vector<int> seen;
    std::thread::id mainThread = std::this_thread::get_id();
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&, w] {
            for (int i = 0; i < 50; ++i) {
                // w and i are captured by value, because the item runs after the loop and its
                // thread have ended.
                Director::getInstance()->performInMainThread([&, w, i] {
                    allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                    // Packs worker and item into one number: worker 2 with item 7 gives 2007,
                    // which the check below takes apart with / and %.
                    seen.push_back(w * 1000 + i);
                });
            }
        });
    }
    // With the workers joined, all 200 items are queued before the frame starts, and one step has
    // to run them all.
    for (std::thread& worker : workers) {
        worker.join();
    }
    engine.step();
    ASSERT_EQ(seen.size(), 200u);
    EXPECT_TRUE(allOnMain);
    // Per worker, its items arrive in the order it posted them.
    for (int w = 0; w < 4; ++w) {
        // Starts below 0 so that item 0 passes the first comparison.
        int last = -1;
        for (int value : seen) {
            if (value / 1000 == w) {
                EXPECT_GT(value % 1000, last);
                last = value % 1000;
            }
        }
    }
}

TEST(Director, EndTearsTheSceneDown)
{
    // Made with new so that teardown can happen in the middle of the test and the director can be
    // examined afterwards.
    auto* engine = new qvtest::HeadlessEngine();
    engine::Scene* scene = engine->scene();
    scene->retain();
    delete engine;
    EXPECT_TRUE(Director::getInstance()->isEnded());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_FALSE(scene->isRunning());
    // Only the reference taken above is left, so neither the director nor the pool still holds the
    // scene.
    EXPECT_EQ(scene->getReferenceCount(), 1u);
    scene->release();
}

} // namespace
