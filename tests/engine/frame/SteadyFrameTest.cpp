// A steady scene's frames allocate nothing: this program counts every operator new.
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/CountingAllocator.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Node;
using engine::Point;

// Moves, turns, ticks every frame and has two timers.
class Busy : public Node {
public:
    // Adds 1 where the per-frame timer adds 2, so both timers feed the same counter.
    void tick(float) { ++ticks; }
    void update(float) override { ++updates; }

    int ticks = 0;
    int updates = 0;
};

TEST(SteadyFrame, UpdatesTimersActionsAndTouchLayersAllocateNothingPerFrame)
{
    qvtest::HeadlessEngine engine;
    std::vector<Busy*> nodes;
    for (int i = 0; i < 200; ++i) {
        auto* node = new Busy();
        node->autorelease();
        // Spreads the nodes over three drawing orders, and below over the update priorities -1, 0
        // and 1.
        engine.scene()->addChild(node, i % 3);
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
        // The two moves cancel out, so a node comes back to its start each second.
        node->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(0.5f, Point(10, 0)), engine::MoveBy::create(0.5f, Point(-10, 0))})));
        node->scheduleUpdateWithPriority(i % 3 - 1);
        node->schedule(schedule_selector(Busy::tick), 0.1f);
        node->schedule([node](float) { node->ticks += 2; }, "every frame");
        nodes.push_back(node);
    }
    for (int i = 0; i < 20; ++i) {
        engine::Layer* layer = engine::Layer::create();
        layer->setTouchEnabled(true);
        engine.scene()->addChild(layer);
    }
    // Lets the first frames do their one-time work before counting starts.
    engine.step(10);
    // Taken after all setup, so only the next 30 frames are measured.
    const long before = qvtest::allocationCount().load();
    engine.step(30);
    EXPECT_EQ(qvtest::allocationCount().load() - before, 0);
    // 10 frames before the count and 30 during it.
    EXPECT_EQ(nodes[0]->updates, 40);
    // The per-frame timer alone gives 40 * 2 = 80, so anything above shows that the 0.1 second
    // timer fired too.
    EXPECT_GT(nodes[0]->ticks, 80);
}

} // namespace
