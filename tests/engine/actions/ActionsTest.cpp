/*
 * Runs actions on a node inside a headless scene, advances the engine by a counted number of steps
 * and checks the node's state. A step is 1/30 s, so a one-second action needs 30 steps, and the
 * step counts in the tests follow from the durations. The fixture builds a fresh engine and node
 * for each test, and the scene's child list keeps the node alive. Two helpers extend the engine
 * from outside: an interval action that records its progress values, and a node whose methods
 * serve as callback targets. Many tests stop one step short of an end and then take the last one,
 * which pins the exact frame.
 */
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/CallFuncND.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/SkewTo.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/Speed.h"
#include "engine/actions/TintTo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Point;
using qvtest::HeadlessEngine;

class ActionsTest : public ::testing::Test {
protected:
    ActionsTest()
    {
        node = engine::Node::create();
        engine.scene()->addChild(node);
    }

    // Declared before node so that it is constructed first. The member shares its name with the
    // namespace, but engine::Node still resolves, because a lookup before :: considers only
    // namespaces, types and templates.
    HeadlessEngine engine;
    engine::Node* node;
};

// A game-style action: records every t it is given and the node's x at the time.
class Probe : public engine::ActionInterval {
public:
    // The vector belongs to the caller and has to outlive the action. The probe is autoreleased,
    // so it lives on only if an action or node it is handed to retains it.
    static Probe* create(float duration, std::vector<float>* seen)
    {
        Probe* probe = new Probe();
        probe->initWithDuration(duration);
        probe->m_seen = seen;
        probe->autorelease();
        return probe;
    }
    // The copy writes into the same vector as the original, so the values of both would end up in
    // one record.
    Probe* clone() const override { return create(m_duration, m_seen); }
    void update(float t) override { m_seen->push_back(t); }

private:
    std::vector<float>* m_seen = nullptr;
};

TEST_F(ActionsTest, MoveByReachesItsEndExactlyOnTheLastFrame)
{
    node->setPosition(10, 20);
    node->runAction(engine::MoveBy::create(1, Point(90, -30)));
    // 15 of 30 steps cover half of the 90 units: 10 + 45 = 55. After 29 steps the action still
    // counts as running, and step 30 both lands on the exact end and removes it.
    engine.step(15);
    EXPECT_NEAR(node->getPositionX(), 55, 1e-3);
    engine.step(14);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    engine.step();
    EXPECT_EQ(node->getPosition(), Point(100, -10));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SequenceRunsInTurnAndFiresInstantsWhenReached)
{
    std::vector<std::string> log;
    // The label pointer is copied into the callback while log is captured by reference, so log
    // must live until the sequence has finished.
    auto mark = [&](const char* what) {
        return engine::CallFunc::create([&log, what] { log.push_back(what); });
    };
    node->runAction(engine::Sequence::create({mark("a"), mark("b"), engine::MoveBy::create(0.5f, Point(30, 0)),
        mark("moved"), engine::MoveBy::create(0.5f, Point(0, 30)), mark("end")}));
    // Both leading callbacks take no time and fire within the first step, along with the start of
    // the move. The half-second move ends on step 15, and "moved" fires in that same step.
    engine.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    engine.step(14);
    EXPECT_EQ(log.back(), "moved");
    EXPECT_EQ(node->getPosition(), Point(30, 0));
    engine.step(15);
    EXPECT_EQ(log.back(), "end");
    EXPECT_EQ(node->getPosition(), Point(30, 30));
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(ActionsTest, SpawnRunsTogetherAndLastsAsLongAsTheLongest)
{
    node->runAction(engine::Spawn::create({engine::MoveBy::create(1, Point(90, 0)), engine::RotateBy::create(0.5f, 90)}));
    // Half a second finishes the rotation while the move is only half way, at 45 of 90. The spawn
    // stays on the node until the longer part ends at step 30.
    engine.step(15);
    EXPECT_FLOAT_EQ(node->getRotation(), 90);
    EXPECT_NEAR(node->getPositionX(), 45, 1e-3);
    engine.step(15);
    EXPECT_EQ(node->getPositionX(), 90);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatRunsTheGivenNumberOfTimes)
{
    int count = 0;
    node->runAction(engine::Repeat::create(
        engine::Sequence::create({engine::MoveBy::create(0.1f, Point(10, 0)), engine::CallFunc::create([&] { ++count; })}), 3));
    // One round lasts 0.1 s, or 3 steps, so 8 steps complete two rounds and the ninth completes
    // the third. The callback at the end of each round fires in the step that finishes it.
    engine.step(8);
    EXPECT_EQ(count, 2);
    engine.step();
    EXPECT_EQ(count, 3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);

    int instants = 0;
    // An action without duration does not use up a step per round: all four rounds happen in one.
    node->runAction(engine::Repeat::create(engine::CallFunc::create([&] { ++instants; }), 4));
    engine.step();
    EXPECT_EQ(instants, 4);
}

TEST_F(ActionsTest, RepeatForeverCarriesOverAndNeverEnds)
{
    node->runAction(engine::RepeatForever::create(engine::MoveBy::create(0.1f, Point(10, 0))));
    // 30 steps make ten rounds of 0.1 s at 10 units each. Time left over at the end of a round has
    // to pass into the next, or the node would fall behind 100; the tolerance allows for float
    // error across the rounds.
    engine.step(30);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-2);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, SpeedScalesTimeAndCanChangeWhileRunning)
{
    engine::Speed* speed = engine::Speed::create(engine::MoveBy::create(1, Point(60, 0)), 2);
    node->runAction(speed);
    // 6 steps are 0.2 s, doubled to 0.4 s of the inner move: 0.4 * 60 = 24. At half speed the next
    // 6 steps add 0.1 s, or 6 units, to reach 30. At triple speed the remaining 0.5 s needs 5
    // steps, so 10 are more than enough, and the node stops at 60 without overshooting.
    engine.step(6);
    EXPECT_NEAR(node->getPositionX(), 24, 1e-3);
    speed->setSpeed(0.5f);
    engine.step(6);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    speed->setSpeed(3);
    engine.step(10);
    EXPECT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, EasingReshapesTime)
{
    struct Case {
        const char* name;
        std::function<engine::ActionInterval*(engine::ActionInterval*)> wrap;
        int frames;
        float x;
    };
    // With rate 2 and t = 0.5, easing in gives t squared = 0.25 and easing out gives the square
    // root, 0.7071. The quarter case uses integer division: 15 / 2 is 7 steps, t = 7/30, and 0.5 *
    // (2t)^2 = 0.108889, hence 10.8889.
    const Case cases[] = {
        {"ease in half way", [](engine::ActionInterval* a) { return engine::EaseIn::create(a, 2); }, 15, 25},
        {"ease out half way", [](engine::ActionInterval* a) { return engine::EaseOut::create(a, 2); }, 15, 70.7107f},
        {"ease in-out quarter", [](engine::ActionInterval* a) { return engine::EaseInOut::create(a, 2); }, 15 / 2, 10.8889f},
        {"ease in-out end", [](engine::ActionInterval* a) { return engine::EaseInOut::create(a, 2); }, 30, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Most cases leave their move unfinished, and it would go on adding to the next case's
        // position if it were not stopped first.
        node->stopAllActions();
        node->setPosition(0, 0);
        node->runAction(c.wrap(engine::MoveBy::create(1, Point(100, 0))));
        engine.step(c.frames);
        EXPECT_NEAR(node->getPositionX(), c.x, 1e-2);
    }
}

TEST_F(ActionsTest, EachEffectEndsAtItsTarget)
{
    node->setRotation(350);
    node->setOpacity(200);
    node->setVisible(false);
    node->runAction(engine::Spawn::create({engine::ScaleTo::create(0.5f, 2, 3), engine::RotateTo::create(0.5f, 20),
        engine::SkewTo::create(0.5f, 10, -5), engine::FadeTo::create(0.5f, 100), engine::TintTo::create(0.5f, 10, 20, 30),
        engine::Show::create()}));
    engine.step(5);
    // The short way round from 350 to 20 goes up through 360.
    EXPECT_GT(node->getRotation(), 350);
    // The rotation ends at 380 and is not wrapped back to 20, so code that compares angles has to
    // allow for values above 360.
    engine.step(10);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 3);
    EXPECT_FLOAT_EQ(node->getRotation(), 380);
    EXPECT_FLOAT_EQ(node->getSkewX(), 10);
    EXPECT_FLOAT_EQ(node->getSkewY(), -5);
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(node->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_TRUE(node->isVisible());

    // The fade takes 3 steps, and the hide fires in the third. The next spawn shows that actions
    // also run on a hidden node, and that ScaleBy multiplies the current scale: 2 and 3 become 1
    // and 1.5.
    node->runAction(engine::Sequence::create({engine::FadeOut::create(0.1f), engine::Hide::create()}));
    engine.step(3);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_FALSE(node->isVisible());
    node->runAction(engine::Spawn::create({engine::FadeIn::create(0.1f), engine::ScaleBy::create(0.1f, 0.5f)}));
    engine.step(3);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.5f);
}

TEST_F(ActionsTest, ReverseUndoesAndIsNothingWhenAPartCannotReverse)
{
    node->setPosition(5, 5);
    engine::Sequence* there = engine::Sequence::create(
        {engine::MoveBy::create(0.2f, Point(40, 10)), engine::ScaleBy::create(0.2f, 2), engine::RotateBy::create(0.2f, 45)});
    // Three parts of 0.2 s make 18 steps each way, hence the 36 below. Reversing works on a
    // sequence that has not run yet.
    engine::Sequence* back = there->reverse();
    ASSERT_NE(back, nullptr);
    node->runAction(engine::Sequence::create({there, back}));
    engine.step(36);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Point(5, 5), 1e-3f));
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    EXPECT_NEAR(node->getRotation(), 0, 1e-4);

    // MoveTo has no reverse because its starting point is unknown until it runs, and one such part
    // makes the whole sequence's reverse null, so callers must check the result.
    EXPECT_EQ(engine::Sequence::create({engine::MoveBy::create(1, Point(1, 1)), engine::MoveTo::create(1, Point())})->reverse(),
        nullptr);
}

TEST_F(ActionsTest, CloneRunsIndependently)
{
    engine::Node* other = engine::Node::create();
    engine.scene()->addChild(other);
    engine::MoveBy* move = engine::MoveBy::create(0.5f, Point(10, 0));
    node->runAction(move);
    // The clone is taken from a move already a third done, yet starts from zero on the other node:
    // 10 of its 15 steps give 6.6667 while the original finishes.
    engine.step(5);
    other->runAction(move->clone());
    engine.step(10);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_NEAR(other->getPositionX(), 6.6667f, 1e-3);
}

TEST_F(ActionsTest, CustomSubclassRunsInsideCompositions)
{
    std::vector<float> seen;
    node->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::Repeat::create(Probe::create(0.1f, &seen), 2)}));
    engine.step(3);
    // The delay ends at about the third step, so rounding decides whether the probe has already
    // been started with a t close to 0. Both results are accepted.
    EXPECT_TRUE(seen.empty() || seen.back() < 1e-3f);
    engine.step(6);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1.0f), 2);
    // t climbs within a round and falls back when the next begins, so only the first half of the
    // record is checked for order. Each round must deliver exactly 1.0 once.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.begin() + static_cast<long>(seen.size() / 2)));
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

class Catcher : public engine::Node {
public:
    void plain() { calls.push_back("plain"); }
    void withNode(engine::Node* node) { calls.push_back(node ? "node" : "null"); }
    void withData(engine::Node*, void* data) { calls.push_back(static_cast<const char*>(data)); }
    std::vector<std::string> calls;
};

TEST_F(ActionsTest, CallbacksReachTheirTargetsWhichStayAliveMeanwhile)
{
    Catcher* catcher = new Catcher();
    // Static storage keeps the text valid until the delayed callback reads it. The const_cast only
    // satisfies the void* parameter, since withData casts back to const char* and never writes.
    static const char data[] = "data";
    node->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f),
        engine::CallFunc::create(catcher, callfunc_selector(Catcher::plain)),
        engine::CallFuncN::create(catcher, callfuncN_selector(Catcher::withNode)),
        engine::CallFuncND::create(catcher, callfuncND_selector(Catcher::withData), const_cast<char*>(data))}));
    // One reference comes from new and one from each of the three callback actions. One step after
    // the sequence has ended those three are gone, and the final release gives up the test's own.
    EXPECT_EQ(catcher->getReferenceCount(), 4u);
    engine.step(3);
    EXPECT_EQ(catcher->calls, (std::vector<std::string>{"plain", "node", "data"}));
    engine.step();
    EXPECT_EQ(catcher->getReferenceCount(), 1u);
    catcher->release();
}

TEST_F(ActionsTest, RemoveSelfInsideASequenceTakesTheNodeOutSafely)
{
    // Removal drops the scene's reference, so the test holds its own in order to inspect the node
    // afterwards.
    node->retain();
    bool before = false;
    node->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f),
        engine::CallFunc::create([&] { before = true; }), engine::RemoveSelf::create(), engine::DelayTime::create(1)}));
    engine.step(3);
    EXPECT_TRUE(before);
    EXPECT_EQ(node->getParent(), nullptr);
    // Leaving the scene also ends the sequence that caused it: the trailing one-second delay never
    // runs out. The count of 1 after another step is the test's own retain.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    engine.step();
    EXPECT_EQ(node->getReferenceCount(), 1u);
    node->release();
}

} // namespace
