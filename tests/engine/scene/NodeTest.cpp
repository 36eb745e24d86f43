/*
 * Checks the node tree: the order of children, lookup, transforms, running state, cascaded colours
 * and the references a node holds. The later tests change the child list from inside onExit and
 * draw, while the parent is still working through it. Order is read back as names, through named()
 * and namesOf(). A test that needs nodes to be running hangs them under the scene of the fixture's
 * engine, since entering and leaving pass down from there.
 */
#include "engine/actions/MoveBy.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;

Node* named(const std::string& name)
{
    Node* node = Node::create();
    node->setName(name);
    return node;
}

std::vector<std::string> namesOf(const Node* parent)
{
    std::vector<std::string> names;
    for (Node* child : parent->getChildren()) {
        names.push_back(child->getName());
    }
    return names;
}

class NodeTest : public ::testing::Test {
protected:
    qvtest::HeadlessEngine engine;
};

TEST_F(NodeTest, ChildrenSortByZThenArrival)
{
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"), 0);
    parent->addChild(named("e"), -1);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "e", "d", "a", "c"}));
    // A reorder counts as a new arrival among equals.
    parent->reorderChild(parent->getChildByName("a"), 1);
    // Moving d to -1 puts it behind b and e, which came to that level earlier; a now follows c for
    // the same reason.
    parent->getChildByName("d")->setZOrder(-1);
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "e", "d", "c", "a"}));
}

TEST_F(NodeTest, LookupByTagAndByNameDirectAndDeep)
{
    Node* root = Node::create();
    Node* branch = named("branch");
    Node* leaf = named("leaf");
    root->addChild(branch, 0, 5);
    branch->addChild(leaf, 0, 6);
    EXPECT_EQ(root->getChildByTag(5), branch);
    EXPECT_EQ(root->getChildByTag(6), nullptr);
    EXPECT_EQ(root->getChildByName("leaf"), nullptr);
    EXPECT_EQ(root->getDescendantByName("leaf"), leaf);
    EXPECT_EQ(leaf->getParent(), branch);
    root->removeChildByTag(5);
    EXPECT_EQ(branch->getParent(), nullptr);
}

TEST_F(NodeTest, AChildWithAParentIsNotAddedTwice)
{
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The second parent turns the child away and does not move it; to change parents, a node first
    // has to be removed.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

TEST_F(NodeTest, TransformsFollowPositionAnchorScaleRotationAndSkew)
{
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(20, 10));
    child->setAnchorPoint(Point(0.5f, 0.5f));
    child->setPosition(10, 10);
    child->setRotation(90);
    parent->addChild(child);

    // The child's centre sits at its position; a clockwise turn maps its +x to -y.
    EXPECT_TRUE(child->convertToWorldSpace(Point(10, 5)).fuzzyEquals(Point(120, 70), 1e-3f));
    // The centre, child (10, 5), sits at (10, 10) in the parent, so in the world at 100 + 2 * 10 =
    // 120, 50 + 2 * 10 = 70. Child (20, 5) lies 10 to the right of it, which the turn makes 10
    // below: parent (10, 0), world (120, 50).
    EXPECT_TRUE(child->convertToWorldSpace(Point(20, 5)).fuzzyEquals(Point(120, 50), 1e-3f));
    EXPECT_TRUE(child->convertToNodeSpace(Point(120, 50)).fuzzyEquals(Point(20, 5), 1e-3f));
    EXPECT_TRUE(child->convertToNodeSpaceAR(Point(120, 70)).fuzzyEquals(Point(), 1e-3f));
    // The box is in the parent's space, so without the parent's scale of 2: the turned 20 x 10
    // rectangle is 10 x 20 around (10, 10) and starts at (5, 0).
    Rect box = child->boundingBox();
    EXPECT_TRUE(box.origin.fuzzyEquals(Point(5, 0), 1e-3f));
    EXPECT_NEAR(box.size.width, 10, 1e-3);
    EXPECT_NEAR(box.size.height, 20, 1e-3);

    // With the turn cleared the skew stands alone: (10, 10) is 5 above the centre and moves 5 *
    // tan 45 = 5 to the right, to parent (15, 15) and world (130, 80).
    child->setRotation(0);
    child->setSkewX(45);
    // Skew along x shifts points by their height above the anchor.
    EXPECT_TRUE(child->convertToWorldSpace(Point(10, 10)).fuzzyEquals(Point(130, 80), 1e-3f));
}

TEST_F(NodeTest, IgnoringTheAnchorPlacesTheCornerButScalesAroundTheAnchor)
{
    Node* layer = Node::create();
    layer->setContentSize(Size(100, 100));
    layer->setAnchorPoint(Point(0.5f, 0.5f));
    layer->ignoreAnchorPointForPosition(true);
    layer->setPosition(10, 10);
    EXPECT_TRUE(layer->convertToWorldSpace(Point()).fuzzyEquals(Point(10, 10), 1e-4f));
    // The anchor, at (60, 60) in the world, stays fixed, and half of 50 leaves the corner 25 away
    // from it, at 35.
    layer->setScale(0.5f);
    EXPECT_TRUE(layer->convertToWorldSpace(Point()).fuzzyEquals(Point(35, 35), 1e-4f));
    EXPECT_TRUE(layer->convertToWorldSpace(Point(50, 50)).fuzzyEquals(Point(60, 60), 1e-4f));
}

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    engine.scene()->addChild(parent);
    EXPECT_TRUE(child->isRunning());
    parent->retain();
    // Without cleanup the nodes still exit, the child along with its parent. The retain keeps the
    // parent alive once the scene has dropped it.
    parent->removeFromParentAndCleanup(false);
    EXPECT_FALSE(parent->isRunning());
    EXPECT_FALSE(child->isRunning());
    parent->release();
}

TEST_F(NodeTest, CascadedOpacityAndColourMultiplyDown)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(engine::Color3B(255, 0, 128));
    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B::WHITE);
    // The values were set before the cascade was on, so switching it on must recompute the child
    // at once: 128 * 128 / 255 = 64.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 128));
}

TEST_F(NodeTest, UserObjectIsRetainedAndReplaced)
{
    Node* node = Node::create();
    engine::String* first = engine::String::create("a");
    node->setUserObject(first);
    // One reference from create() and one from the node; replacing the object gives the second
    // back.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    node->setUserObject(nullptr);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    int data = 3;
    node->setUserData(&data);
    EXPECT_EQ(node->getUserData(), &data);
}

// Removing all children: a child's exit may take a sibling away or add a new child; what was there
// is gone (exited, its actions ended), the new child stays and runs.
TEST_F(NodeTest, RemovingAllChildrenSurvivesCallbacksThatChangeTheChildren)
{
    struct Leaving : Node {
        std::function<void()> onLeave;
        void onExit() override
        {
            // The base exit runs first, so the callback finds this node already stopped.
            Node::onExit();
            if (onLeave) {
                onLeave();
            }
        }
    };
    Node* parent = Node::create();
    engine.scene()->addChild(parent);
    auto* first = new Leaving();
    first->autorelease();
    Node* second = named("second");
    Node* third = named("third");
    for (Node* child : {static_cast<Node*>(first), second, third}) {
        parent->addChild(child);
        // Nothing steps the engine here, so these ten-second actions can end only through the
        // removal.
        child->runAction(engine::MoveBy::create(10, Point(100, 0)));
    }
    second->retain();
    third->retain();
    // Runs inside removeAllChildren(), so the list being worked through can lose one child and
    // gains another; a plain clear at the end would drop the new one too.
    first->onLeave = [&] {
        third->removeFromParent();
        parent->addChild(named("new"));
    };
    parent->removeAllChildren();
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"new"}));
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    for (Node* gone : {second, third}) {
        EXPECT_EQ(gone->getParent(), nullptr);
        EXPECT_FALSE(gone->isRunning());
        EXPECT_EQ(gone->numberOfRunningActions(), 0u);
        gone->release();
    }
}

// Children taken away one at a time, from the front, the back or every other one, leave the rest
// in their order; children added and reordered between removals take their places by z-order.
TEST_F(NodeTest, ChildrenRemovedOneByOneLeaveTheRestInOrder)
{
    struct Order {
        const char* name;
        std::vector<int> removed;
    };
    const Order orders[] = {{"front first", {0, 1, 2, 3, 4, 5}}, {"back first", {7, 6, 5, 4, 3, 2}},
        {"every other", {1, 3, 5, 7, 0}}, {"middle out", {4, 3, 5, 2, 6}}};
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        Node* parent = Node::create();
        engine.scene()->addChild(parent);
        std::vector<Node*> children;
        std::vector<std::string> expected;
        for (int i = 0; i < 8; ++i) {
            children.push_back(named("c" + std::to_string(i)));
            children.back()->setTag(i);
            // Two children share each z-order, 0, 0, 1, 1 up to 3, 3, so sorting has to keep the
            // order of arrival within a pair.
            parent->addChild(children.back(), i / 2);
            expected.push_back("c" + std::to_string(i));
        }
        for (int index : order.removed) {
            children[static_cast<size_t>(index)]->removeFromParent();
            expected.erase(std::find(expected.begin(), expected.end(), "c" + std::to_string(index)));
            EXPECT_EQ(parent->getChildrenCount(), expected.size());
            EXPECT_EQ(parent->getChildByTag(index), nullptr);
        }
        EXPECT_EQ(namesOf(parent), expected);
        // This one has already been removed; a second call must leave the others alone.
        children[static_cast<size_t>(order.removed.front())]->removeFromParent();
        parent->addChild(named("front"), -1);
        parent->addChild(named("back"), 9);
        expected.insert(expected.begin(), "front");
        expected.push_back("back");
        EXPECT_EQ(namesOf(parent), expected);
        // The last entry is "back", so the one before it is the last survivor of the eight.
        Node* last = parent->getChildByName(expected[expected.size() - 2]);
        ASSERT_NE(last, nullptr);
        parent->getChildByName("back")->removeFromParent();
        // -2 goes below "front" at -1. In the "front first" case c6 and c7 are left, and the order
        // becomes c7, front, c6.
        last->setZOrder(-2);
        expected.pop_back();
        expected.erase(std::find(expected.begin(), expected.end(), last->getName()));
        expected.insert(expected.begin(), last->getName());
        EXPECT_EQ(namesOf(parent), expected);
        for (const std::string& name : expected) {
            EXPECT_EQ(parent->getChildByName(name)->getParent(), parent) << name;
        }
        parent->removeFromParent();
    }
}

// A child that takes a sibling away while the scene is walked: the walk goes on over the others
// and never reaches the one taken away.
TEST_F(NodeTest, ASiblingRemovedDuringTheWalkIsNotVisited)
{
    struct Drawn : Node {
        std::vector<std::string>* drawn = nullptr;
        std::function<void()> onDraw;
        void draw(engine::Renderer*, const engine::AffineTransform&) override
        {
            drawn->push_back(getName());
            if (onDraw) {
                onDraw();
            }
        }
    };
    std::vector<std::string> drawn;
    Node* parent = Node::create();
    engine.scene()->addChild(parent);
    std::vector<Drawn*> children;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        auto* child = new Drawn();
        child->autorelease();
        child->setName(name);
        child->drawn = &drawn;
        parent->addChild(child);
        children.push_back(child);
    }
    // When b is drawn, a has had its turn and d and e have not. Taking a out moves c from index 2
    // to 1, so a walk by plain index would step over c.
    children[1]->onDraw = [&] {
        children[0]->removeFromParent();
        children[3]->removeFromParent();
        children[4]->removeFromParent();
    };
    parent->visit(nullptr, engine::AffineTransform::identity());
    EXPECT_EQ(drawn, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(namesOf(parent), (std::vector<std::string>{"b", "c"}));
}

} // namespace
