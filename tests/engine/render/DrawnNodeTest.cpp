// Which node's picture a player sees on top at a point: the renderer's look at a frame for tests.
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/PixelScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;
using qvtest::PixelScene;

namespace {

// A 20x20 picture at (x, y), its lower left corner; with a hole, the texels of its left half are clear.
Sprite* picture(float x, float y, bool hole = false)
{
    Texture2D* texture = PixelScene::texture(20, 20, [hole](int px, int) {
        return hole && px < 10 ? Color4B(0, 0, 0, 0) : Color4B(200, 100, 50, 255);
    });
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(Point(x, y));
    return sprite;
}

// Draws a picture it keeps outside the scene graph, as widgets draw theirs: the picture (and what
// lies on it) is part of this node's own.
class PictureHolder : public Node {
public:
    static PictureHolder* create() { return createWithInit<PictureHolder>(); }
    ~PictureHolder() override { m_picture->release(); }
    bool init() override
    {
        m_picture = picture(10, 10);
        m_picture->retain();
        m_picture->addChild(picture(0, 0));
        return Node::init();
    }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override { m_picture->visit(renderer, nodeToWorld); }

private:
    Sprite* m_picture = nullptr;
};

Node* add(Node* parent, Node* child, int z = 0)
{
    parent->addChild(child, z);
    return child;
}

} // namespace

TEST(DrawnNode, ThePictureOnTopAtAPointIsNamedWhateverLetsThroughWhatLiesBelow)
{
    struct Case {
        const char* name;
        // Adds a cover to the holder over the ground picture (which spans 0..40 both ways), or to
        // the ground itself, and hands it back.
        std::function<Node*(Node* holder, Node* ground)> build;
        Point at;
        const char* expected; // "cover", "ground" or "nothing"
    };
    const Case cases[] = {
        {"an opaque picture over it", [](Node* h, Node*) { return add(h, picture(10, 10)); }, {15, 15}, "cover"},
        {"a point beside the cover", [](Node* h, Node*) { return add(h, picture(10, 10)); }, {35, 5}, "ground"},
        {"the cover's clear texels", [](Node* h, Node*) { return add(h, picture(10, 10, true)); }, {12, 15},
            "ground"},
        {"the cover's painted texels", [](Node* h, Node*) { return add(h, picture(10, 10, true)); }, {25, 15},
            "cover"},
        {"an additive cover", [](Node* h, Node*) {
             Sprite* sprite = picture(10, 10);
             sprite->setBlendFunc(BlendFunc::ADDITIVE);
             return add(h, sprite);
         }, {15, 15}, "ground"},
        {"a translucent colour layer", [](Node* h, Node*) { return add(h, LayerColor::create(Color4B(0, 0, 0, 100), 40, 40)); }, {15, 15}, "cover"},
        {"an invisible cover", [](Node* h, Node*) {
             Node* cover = add(h, picture(10, 10));
             cover->setVisible(false);
             return cover;
         }, {15, 15}, "ground"},
        {"a cover clipped away", [](Node* h, Node*) {
             ClippingNode* clip = ClippingNode::create(Rect(0, 0, 12, 12));
             h->addChild(clip);
             return add(clip, picture(10, 10));
         }, {15, 15}, "ground"},
        {"a cover drawn under the ground", [](Node*, Node* g) { return add(g, picture(5, 5), -1); }, {15, 15},
            "ground"},
        {"a node drawing a picture it keeps", [](Node* h, Node*) { return add(h, PictureHolder::create()); }, {15, 15},
            "cover"},
        {"nothing drawn at the point", [](Node* h, Node*) { return add(h, picture(10, 10)); }, {55, 55},
            "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelScene scene(64, 64);
        Sprite* ground = picture(0, 0);
        ground->setScale(2);
        ground->setPosition(Point(0, 0));
        scene.scene()->addChild(ground);
        Node* holder = Node::create();
        scene.scene()->addChild(holder);
        const Node* cover = c.build(holder, ground);
        const Node* top = scene.renderer().nodeDrawnAt(scene.scene(), c.at);
        const std::string who = top == cover ? "cover" : top == ground ? "ground" : top ? "another node" : "nothing";
        EXPECT_EQ(who, c.expected);
    }
}

TEST(DrawnNode, APointIsLookedUpThroughTheDesignSizeAndEveryQuadOfANodeIsItsOwn)
{
    // The canvas is half the design size, as a small window shows the game.
    PixelScene scene(64, 64);
    Renderer renderer(32, 32);
    renderer.setDesignSize(64, 64);
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(
        PixelScene::texture(12, 12, [](int, int) { return Color4B(90, 90, 90, 255); }), Rect(0, 0, 12, 12)));
    panel->setPreferredSize(Size(40, 30));
    panel->setAnchorPoint(Point(0, 0));
    panel->setPosition(Point(20, 20));
    scene.scene()->addChild(panel);
    for (const Point& at : {Point(22, 22), Point(40, 35), Point(58, 48)}) {
        EXPECT_EQ(renderer.nodeDrawnAt(scene.scene(), at), panel) << at.x << "," << at.y;
    }
    EXPECT_EQ(renderer.nodeDrawnAt(scene.scene(), Point(10, 10)), nullptr);
}
