/*
 * Runs real actions on nodes in a headless engine and checks how the action manager orders,
 * pauses, stops and releases them. The tests add nodes to the running scene, give them actions
 * through runAction() and advance time with engine.step(), since actions move only in a frame.
 * Results are read from node positions, from what callbacks record and from reference counts.
 */
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Set.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Point;

// The scene holds its own reference to the node, so the returned pointer stays usable after the
// pool drains, for as long as the node is a child.
engine::Node* addNode(qvtest::HeadlessEngine& engine, int z = 0)
{
    engine::Node* node = engine::Node::create();
    engine.scene()->addChild(node, z);
    return node;
}

// The callback takes no time, so the one-second move gives each round its length. tick therefore
// runs once at the start of a round and not in every frame.
engine::Action* forever(std::function<void()> tick)
{
    return engine::RepeatForever::create(engine::Sequence::create(
        {engine::CallFunc::create(std::move(tick)), engine::MoveBy::create(1, Point(1, 0))}));
}

TEST(ActionManager, PauseAllReturnsTheRunningTargetsAndResumeRestoresExactlyThose)
{
    qvtest::HeadlessEngine engine;
    engine::ActionManager* manager = engine::Director::getInstance()->getActionManager();
    engine::Node* running = addNode(engine);
    engine::Node* pausedBefore = addNode(engine);
    engine::Node* idle = addNode(engine);
    running->runAction(engine::MoveBy::create(10, Point(300, 0)));
    pausedBefore->runAction(engine::MoveBy::create(10, Point(300, 0)));
    // This node has an action, so only its paused state can keep it out of the returned set; idle
    // covers the case of a target with no action.
    manager->pauseTarget(pausedBefore);

    engine::Set* paused = manager->pauseAllRunningActions();
    ASSERT_EQ(paused->count(), 1u);
    EXPECT_TRUE(paused->containsObject(running));
    EXPECT_FALSE(paused->containsObject(idle));
    // step() drains the pool, so the set needs a reference of its own to last until
    // resumeTargets().
    paused->retain();
    engine.step(3);
    EXPECT_EQ(running->getPositionX(), 0);

    manager->resumeTargets(paused);
    paused->release();
    engine.step(3);
    EXPECT_GT(running->getPositionX(), 0);
    // It was paused before the call and so was not in the set; resuming the set must leave it
    // paused.
    EXPECT_EQ(pausedBefore->getPositionX(), 0);
    EXPECT_TRUE(manager->isTargetPaused(pausedBefore));
}

TEST(ActionManager, TargetsRunInTheOrderTheyGotActionsNotInSceneOrder)
{
    qvtest::HeadlessEngine engine;
    std::vector<std::string> order;
    // front joins the scene first but gets its actions second. Its two actions then run together,
    // in the order they were given.
    engine::Node* front = addNode(engine, 10);
    engine::Node* back = addNode(engine, -10);
    back->runAction(forever([&] { order.push_back("back"); }));
    front->runAction(forever([&] { order.push_back("front-1"); }));
    front->runAction(forever([&] { order.push_back("front-2"); }));
    engine.step();
    EXPECT_EQ(order, (std::vector<std::string>{"back", "front-1", "front-2"}));
}

TEST(ActionManager, StopAndGetByTag)
{
    qvtest::HeadlessEngine engine;
    engine::Node* node = addNode(engine);
    engine::Action* slide = engine::MoveBy::create(1, Point(30, 0));
    slide->setTag(7);
    engine::Action* climb = engine::MoveBy::create(1, Point(0, 30));
    climb->setTag(8);
    node->runAction(slide);
    node->runAction(climb);
    EXPECT_EQ(node->getActionByTag(7), slide);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    node->stopActionByTag(7);
    // 30 frames make up the full second of the climb. x stays 0 because the slide was stopped
    // before its first frame.
    engine.step(30);
    EXPECT_EQ(node->getPosition(), Point(0, 30));
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

TEST(ActionManager, AnActionMayStopOtherActionsWhileTheyRun)
{
    qvtest::HeadlessEngine engine;
    engine::Node* first = addNode(engine);
    engine::Node* second = addNode(engine);
    int secondTicks = 0;
    // This callback runs while the manager is working through the actions. It stops a target whose
    // turn is still to come, then its own list, itself included, and starts a new action on the
    // list it has just emptied.
    first->runAction(engine::CallFunc::create([&] {
        second->stopAllActions();
        first->stopAllActions();
        first->runAction(engine::MoveBy::create(1, Point(30, 0)));
    }));
    second->runAction(forever([&] { ++secondTicks; }));
    // The second step gives the move that was started during the first one a frame in which to
    // advance.
    engine.step(2);
    EXPECT_EQ(secondTicks, 0);
    EXPECT_EQ(first->numberOfRunningActions(), 1u);
    EXPECT_GT(first->getPositionX(), 0);
}

// Many targets come and go: the ones left keep their order, one that starts again runs last.
TEST(ActionManager, TargetsThatComeAndGoLeaveTheOthersInOrder)
{
    qvtest::HeadlessEngine engine;
    std::vector<std::string> order;
    std::vector<engine::Node*> nodes;
    for (int i = 0; i < 10; ++i) {
        engine::Node* node = addNode(engine);
        const std::string name = std::to_string(i);
        // name is captured by value, since it goes out of scope at the end of each round of the
        // loop while the action lives on.
        node->runAction(forever([&order, name] { order.push_back(name); }));
        nodes.push_back(node);
    }
    // Leaves 0, 3, 6 and 9 with gaps between them; closing the gaps must not reorder these.
    for (int i : {1, 2, 4, 5, 7, 8}) {
        nodes[i]->stopAllActions();
    }
    // Node 4 lost its place when its actions were stopped, so it now counts as a new target and
    // runs last.
    nodes[4]->runAction(forever([&order] { order.push_back("4 again"); }));
    engine.step();
    EXPECT_EQ(order, (std::vector<std::string>{"0", "3", "6", "9", "4 again"}));
}

// A removed action is released at once between frames, and only once the frame is over when a
// step removes it.
TEST(ActionManager, RemovedActionsAreReleasedOnceNoFrameRuns)
{
    qvtest::HeadlessEngine engine;
    engine::Node* node = addNode(engine);
    engine::Action* slide = engine::MoveBy::create(10, Point(30, 0));
    // Once the pool is drained, this is the only reference outside the manager. A count of 1 then
    // means that the manager has let go.
    slide->retain();
    engine::AutoreleasePool::getInstance()->clear();
    node->runAction(slide);
    node->stopAction(slide);
    EXPECT_EQ(slide->getReferenceCount(), 1u);

    node->runAction(slide);
    unsigned int duringFrame = 0;
    node->runAction(engine::CallFunc::create([&] {
        // The stop happens in the middle of a frame, so the manager still has to hold the action.
        // The count is noted here because that reference is gone when step() returns.
        node->stopAction(slide);
        duringFrame = slide->getReferenceCount();
    }));
    engine.step();
    EXPECT_GT(duringFrame, 1u);
    EXPECT_EQ(slide->getReferenceCount(), 1u);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    slide->release();
}

} // namespace
