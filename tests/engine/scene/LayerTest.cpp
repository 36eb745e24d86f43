/*
 * Checks which layers hear a touch, what a colour layer is made from and how a multiplex swaps its
 * children. Touches go in through the shared dispatcher, and TouchLayer writes its name to the
 * fixture's log on each begin and end, so the log shows who was called and in what order. A layer
 * with touch enabled becomes a listener only by being in the running scene.
 */
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/LayerMultiplex.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Point;

class TouchLayer : public engine::Layer {
public:
    static TouchLayer* create(const std::string& name, std::vector<std::string>* log)
    {
        TouchLayer* layer = engine::createWithInit<TouchLayer>();
        layer->setName(name);
        // Set before the layer can be touched, as the handlers write through the pointer without a
        // check; the log has to outlive the layer's listening.
        layer->m_log = log;
        return layer;
    }
    bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override
    {
        m_log->push_back(getName());
        // Claiming the touch is what brings the matching end to this layer.
        return true;
    }
    void ccTouchEnded(engine::Touch*, engine::TouchEvent*) override { m_log->push_back(getName() + " ended"); }

private:
    std::vector<std::string>* m_log = nullptr;
};

class LayerTest : public ::testing::Test {
protected:
    void tap()
    {
        dispatcher->touchBegan(0, Point(5, 5));
        dispatcher->touchEnded(0, Point(5, 5));
    }

    // Members are built in this order, so the engine is set up before the director is asked for
    // its dispatcher.
    qvtest::HeadlessEngine engine;
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    std::vector<std::string> log;
};

TEST_F(LayerTest, ATouchLayerListensOnlyWhileRunning)
{
    TouchLayer* layer = TouchLayer::create("layer", &log);
    layer->setTouchEnabled(true);
    tap();
    EXPECT_TRUE(log.empty());
    engine.scene()->addChild(layer);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"layer", "layer ended"}));
    layer->removeFromParent();
    tap();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(LayerTest, PriorityAndSwallowingDecideWhoHearsTheTouch)
{
    TouchLayer* low = TouchLayer::create("low", &log);
    TouchLayer* high = TouchLayer::create("high", &log);
    // Both have the same priority, so the later one, drawn on top, hears the touch first and
    // swallows it.
    for (TouchLayer* layer : {low, high}) {
        layer->setTouchEnabled(true);
        engine.scene()->addChild(layer);
    }
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"high", "high ended"}));
    log.clear();
    // A new priority mid-touch keeps the layer's claim on it.
    dispatcher->touchBegan(0, Point(5, 5));
    high->setTouchPriority(3);
    dispatcher->touchEnded(0, Point(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"high", "high ended"}));
    log.clear();
    // Lower numbers go first: -10 beats the 3 that high now has.
    low->setTouchPriority(-10);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"low", "low ended"}));
    log.clear();
    // Now the touch goes on to high; both hear the begin before either hears the end.
    low->setSwallowsTouches(false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"low", "high", "low ended", "high ended"}));
    log.clear();
    high->setTouchEnabled(false);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"low", "low ended"}));
}

TEST_F(LayerTest, ColourLayerTakesColourOpacityAndSize)
{
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(10, 20, 30, 40), 100, 50);
    EXPECT_EQ(layer->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 40);
    layer->changeWidth(70);
    EXPECT_EQ(layer->getContentSize(), engine::Size(70, 50));
    EXPECT_EQ(engine::LayerColor::create(engine::Color4B())->getContentSize(), engine::Size(960, 640));
}

TEST_F(LayerTest, MultiplexShowsOneLayerAtATime)
{
    TouchLayer* first = TouchLayer::create("first", &log);
    TouchLayer* second = TouchLayer::create("second", &log);
    TouchLayer* third = TouchLayer::create("third", &log);
    engine::LayerMultiplex* multiplex = engine::LayerMultiplex::createWithLayers({first, second, third});
    engine.scene()->addChild(multiplex);
    engine.step();
    EXPECT_EQ(multiplex->getChildren(), std::vector<engine::Node*>{first});
    multiplex->switchTo(2);
    EXPECT_EQ(multiplex->getChildren(), std::vector<engine::Node*>{third});
    EXPECT_FALSE(first->isRunning());
    multiplex->switchTo(7);
    EXPECT_EQ(multiplex->getEnabledLayerIndex(), 2u);

    // The extra reference keeps third readable after the multiplex lets go; a count of 1 then
    // shows that nothing else holds it.
    third->retain();
    multiplex->switchToAndReleaseMe(1);
    EXPECT_EQ(multiplex->getChildren(), std::vector<engine::Node*>{second});
    EXPECT_EQ(multiplex->getLayer(2), nullptr);
    EXPECT_EQ(third->getReferenceCount(), 1u);
    third->release();
    // The slot of the released layer stays as null, which keeps the numbering, but switching to it
    // changes nothing.
    multiplex->switchTo(2);
    EXPECT_EQ(multiplex->getEnabledLayerIndex(), 1u);
}

} // namespace
