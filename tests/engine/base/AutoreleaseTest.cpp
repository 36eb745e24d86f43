#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

int g_alive = 0;

class Counted : public engine::Node {
public:
    Counted() { ++g_alive; }
    ~Counted() override { --g_alive; }
    static Counted* create() { return engine::createWithInit<Counted>(); }
};

// Builds and drops a subtree with containers, user objects, timers and actions. Leak checking
// fails the test if any reference is lost; the counter shows everything went at the right time.
TEST(Autorelease, ObjectsLiveUntilTheFrameEndsUnlessRetainedAndNothingLeaks)
{
    qvtest::HeadlessEngine engine;
    Counted* loose = Counted::create();
    engine::Dictionary* table = engine::Dictionary::create();
    table->setObject(loose, "loose");
    engine.step();
    EXPECT_EQ(g_alive, 0);

    Counted* parent = Counted::create();
    for (int i = 0; i < 5; ++i) {
        Counted* child = Counted::create();
        engine::Array* list = engine::Array::create();
        list->addObject(engine::String::create("x"));
        list->addObject(Counted::create());
        child->setUserObject(list);
        child->runAction(engine::RepeatForever::create(engine::MoveBy::create(1, engine::Point(1, 0))));
        child->schedule([](float) {}, "tick", 0.1f);
        parent->addChild(child, i % 2);
    }
    engine.scene()->addChild(parent);
    engine.step(3);
    EXPECT_EQ(g_alive, 11);

    // Clean-up ends the timers and actions that held the children, so the subtree goes at once.
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(g_alive, 0);
}

TEST(Autorelease, RemovingWithoutCleanupKeepsScheduledNodesUntilTeardown)
{
    {
        qvtest::HeadlessEngine engine;
        Counted* node = Counted::create();
        node->schedule([](float) {}, "tick");
        engine.scene()->addChild(node);
        node->removeFromParentAndCleanup(false);
        engine.step();
        EXPECT_EQ(g_alive, 1);
    }
    EXPECT_EQ(g_alive, 0);
}

} // namespace
