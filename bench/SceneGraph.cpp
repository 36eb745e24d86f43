// The scene graph's bookkeeping at 1,000 and 10,000 nodes; each 10,000 figure is read against the
// 1,000 one of the same run (linear work gives 10x): tearing down nodes that run actions and
// timers (all at once, and one at a time, also at 30,000), scheduling and unscheduling them,
// registering and removing touch handlers. A steady frame counts its heap allocations
// (tests/support/CountingAllocator.h).
// Run: build/release/bench_SceneGraph (docs/renderer.md).
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/CountingAllocator.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

// A running scene; ended (and everything drained) when it goes.
class World {
public:
    World()
    {
        Director* director = Director::getInstance();
        director->setWinSize(Size(960, 640));
        m_scene = Scene::create();
        director->runWithScene(m_scene);
        AutoreleasePool::getInstance()->clear();
    }
    ~World()
    {
        Director::getInstance()->end();
        Director::getInstance()->mainLoop(0);
        AutoreleasePool::getInstance()->clear();
    }
    Scene* scene() const { return m_scene; }

private:
    Scene* m_scene;
};

// A node that turns forever and has a timer.
Node* turningNode()
{
    Node* node = Node::create();
    node->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    node->schedule([](float) {}, "tick", 0.25f);
    return node;
}

// A node that also moves back and forth and ticks every frame.
Node* busyNode()
{
    Node* node = turningNode();
    node->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.5f, Point(10, 0)), MoveBy::create(0.5f, Point(-10, 0))})));
    node->scheduleUpdate();
    return node;
}

// Removing a layer's N turning children: each exits, ends its action and timer, and goes.
void teardown(benchmark::State& state)
{
    World world;
    Node* layer = Node::create();
    world.scene()->addChild(layer);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            layer->addChild(turningNode());
        }
        AutoreleasePool::getInstance()->clear();
        Director::getInstance()->mainLoop(1.0f / 30);
        state.ResumeTiming();
        layer->removeAllChildren();
        AutoreleasePool::getInstance()->clear();
    }
}

// Removing a layer's N turning children one at a time, first added first; the reference is
// removeAllChildren of the same children (teardown).
void removeOneByOne(benchmark::State& state)
{
    World world;
    Node* layer = Node::create();
    world.scene()->addChild(layer);
    const int count = static_cast<int>(state.range(0));
    std::vector<Node*> children;
    for (auto _ : state) {
        state.PauseTiming();
        children.clear();
        for (int i = 0; i < count; ++i) {
            children.push_back(turningNode());
            layer->addChild(children.back());
        }
        AutoreleasePool::getInstance()->clear();
        Director::getInstance()->mainLoop(1.0f / 30);
        state.ResumeTiming();
        for (Node* child : children) {
            child->removeFromParent();
        }
        AutoreleasePool::getInstance()->clear();
    }
}

// Scheduling N running nodes (a per-frame update and a timer each), one frame, unscheduling them.
void scheduling(benchmark::State& state)
{
    World world;
    const int count = static_cast<int>(state.range(0));
    std::vector<Node*> nodes;
    for (int i = 0; i < count; ++i) {
        Node* node = Node::create();
        world.scene()->addChild(node);
        nodes.push_back(node);
    }
    AutoreleasePool::getInstance()->clear();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            nodes[i]->scheduleUpdateWithPriority(i % 3 - 1);
            nodes[i]->schedule([](float) {}, "tick", 0.1f);
        }
        scheduler->update(1.0f / 30);
        for (Node* node : nodes) {
            node->unscheduleAllSelectors();
        }
    }
}

// Registering N touch layers (four priorities) and removing them again in the same order.
void touchRegistration(benchmark::State& state)
{
    World world;
    const int count = static_cast<int>(state.range(0));
    std::vector<Layer*> layers;
    for (int i = 0; i < count; ++i) {
        Layer* layer = Layer::create();
        layer->retain();
        layers.push_back(layer);
    }
    AutoreleasePool::getInstance()->clear();
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            dispatcher->addTargetedDelegate(layers[i], -(i % 4), true);
        }
        for (Layer* layer : layers) {
            dispatcher->removeDelegate(layer);
        }
    }
    for (Layer* layer : layers) {
        layer->release();
    }
}

// One frame of a steady scene of N busy nodes (no drawing); counts heap allocations per frame.
void steadyFrame(benchmark::State& state)
{
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        world.scene()->addChild(busyNode());
    }
    AutoreleasePool::getInstance()->clear();
    Director* director = Director::getInstance();
    for (int i = 0; i < 10; ++i) {
        director->mainLoop(1.0f / 30);
    }
    const long before = qvtest::allocationCount().load();
    for (auto _ : state) {
        director->mainLoop(1.0f / 30);
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(qvtest::allocationCount().load() - before) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(teardown)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(removeOneByOne)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(scheduling)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(touchRegistration)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(steadyFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
