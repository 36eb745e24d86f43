// Pixel tests of sprites: transforms, flips, atlas frames, blending, batch nodes.
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "tests/support/PixelScene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using qvtest::near;
using qvtest::PixelScene;
using qvtest::Rgb;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);
const Rgb kRedRgb{255, 0, 0};
const Rgb kGreenRgb{0, 255, 0};
const Rgb kBlueRgb{0, 0, 255};
const Rgb kWhiteRgb{255, 255, 255};
const Rgb kBlackRgb{0, 0, 0};

// An image of four coloured quadrants: top-left red, top-right green, bottom-left blue,
// bottom-right white (y from the top).
Color4B quadrant(int x, int y, int width, int height)
{
    // Integer halves: in an 8 wide picture x 0..3 is left and 4..7 is right. Here y runs down from
    // the top, while scene.at() counts y up from the bottom, so a test that compares the two has
    // to turn y over.
    const bool right = x >= width / 2;
    const bool bottom = y >= height / 2;
    return bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
}

Texture2D* quadrantTexture(int width, int height)
{
    return PixelScene::texture(width, height, [=](int x, int y) { return quadrant(x, y, width, height); });
}

Texture2D* solidTexture(const Color4B& colour)
{
    return PixelScene::texture(8, 8, [=](int, int) { return colour; });
}

} // namespace

// The flip works inside the sprite's own rectangle and the turn comes after it. In the other order
// the top row would read red, blue and the bottom row green, white, so each of the four colour
// samples tells the two orders apart.
TEST(SpriteDrawing, RotatedNinetyDegreesAndFlippedLandsOnTheRightPixels)
{
    PixelScene scene(64, 64);
    Sprite* sprite = Sprite::createWithTexture(quadrantTexture(16, 8));
    sprite->setPosition(32, 32);
    sprite->setFlipX(true);
    sprite->setRotation(90); // clockwise
    scene.scene()->addChild(sprite);
    scene.render();
    // Flipped: green red / white blue; turned clockwise the left column becomes the top row.
    EXPECT_TRUE(near(scene.at(30, 37), kWhiteRgb));
    EXPECT_TRUE(near(scene.at(33, 37), kGreenRgb));
    EXPECT_TRUE(near(scene.at(30, 26), kBlueRgb));
    EXPECT_TRUE(near(scene.at(33, 26), kRedRgb));
    // 8 wide and 16 high now: x 28..35, y 24..39.
    EXPECT_TRUE(near(scene.at(27, 32), kBlackRgb));
    EXPECT_TRUE(near(scene.at(36, 32), kBlackRgb));
    EXPECT_TRUE(near(scene.at(32, 40), kBlackRgb));
    // Two opposite corners, the first and the last covered pixel, pin the size from inside as the
    // checks above do from outside.
    EXPECT_FALSE(near(scene.at(28, 24), kBlackRgb));
    EXPECT_FALSE(near(scene.at(35, 39), kBlackRgb));
}

TEST(SpriteDrawing, ScaleAnchorAndFlipYPlaceThePicture)
{
    PixelScene scene(64, 64);
    Sprite* sprite = Sprite::createWithTexture(quadrantTexture(8, 8));
    // With the anchor at the corner, scaling grows the picture right and up from (10, 20): 8 * 2 =
    // 16 columns, 10..25, and 8 * 3 = 24 rows, 20..43.
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(10, 20);
    sprite->setScaleX(2);
    sprite->setScaleY(3);
    sprite->setFlipY(true);
    scene.scene()->addChild(sprite);
    scene.render();
    // 16 x 24 from (10, 20); flipped vertically, blue/white on top.
    EXPECT_TRUE(near(scene.at(11, 43), kBlueRgb));
    EXPECT_TRUE(near(scene.at(24, 43), kWhiteRgb));
    EXPECT_TRUE(near(scene.at(11, 21), kRedRgb));
    EXPECT_TRUE(near(scene.at(24, 21), kGreenRgb));
    EXPECT_TRUE(near(scene.at(26, 30), kBlackRgb));
    EXPECT_TRUE(near(scene.at(15, 44), kBlackRgb));
}

TEST(SpriteDrawing, AtlasFrameStoredRotatedIsDrawnUpright)
{
    PixelScene scene(64, 64);
    // The 8x4 quadrant picture stored turned clockwise at (4, 2) of a magenta sheet.
    Texture2D* sheet = PixelScene::texture(16, 16, [](int x, int y) {
        // Stored clockwise, the upright left column lies along the top of a region 4 wide and 8
        // high. Stored (3, 0) gives quadrant(0, 0), red, and stored (0, 0) gives quadrant(0, 3),
        // blue.
        const int sx = x - 4;
        const int sy = y - 2;
        if (sx < 0 || sy < 0 || sx >= 4 || sy >= 8) {
            return Color4B(255, 0, 255, 255);
        }
        // Stored (sx, sy) shows upright (sy, 3 - sx).
        return quadrant(sy, 3 - sx, 8, 4);
    });
    // The rectangle gives the upright size, 8 x 4, though the region in the sheet is 4 x 8; the
    // true flag says that the axes are swapped there.
    SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::create(sheet, Rect(4, 2, 8, 4), true, Point(), Size(8, 4)), "arrow.png");
    Sprite* sprite = Sprite::createWithSpriteFrameName("arrow.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(20, 20);
    sprite->setScale(2);
    scene.scene()->addChild(sprite);
    scene.render();
    EXPECT_TRUE(near(scene.at(21, 27), kRedRgb));
    EXPECT_TRUE(near(scene.at(34, 27), kGreenRgb));
    EXPECT_TRUE(near(scene.at(21, 20), kBlueRgb));
    EXPECT_TRUE(near(scene.at(34, 20), kWhiteRgb));
    // Nothing of the sheet around the frame bleeds into its border pixels.
    for (int x = 20; x < 36; ++x) {
        for (int y = 20; y < 28; ++y) {
            const bool border = x == 20 || x == 35 || y == 20 || y == 27;
            // Filtering can mix two quadrants where they meet, so the border pixels beside those
            // seams have no single right colour.
            const bool nearQuadrantEdge = x == 27 || x == 28 || y == 23 || y == 24;
            if (!border || nearQuadrantEdge) {
                continue;
            }
            // Halving undoes the scale and 27 - y turns the picture's top row into y 0: pixel (35,
            // 20) gives texel (7, 3), white.
            const Color4B expected = quadrant((x - 20) / 2, (27 - y) / 2, 8, 4);
            EXPECT_TRUE(near(scene.at(x, y), {expected.r, expected.g, expected.b})) << x << "," << y;
        }
    }
}

TEST(SpriteDrawing, TrimmedFrameSitsAtItsOffsetInTheUntrimmedSize)
{
    PixelScene scene(64, 64);
    // A 4x4 red picture trimmed out of a 16x16 one, its centre 4 right and 2 up of the middle.
    Texture2D* sheet = solidTexture(kRed);
    // The whole sheet is red, so drawing more of it than the 4 x 4 rectangle would show at the
    // black checks below.
    SpriteFrame* frame = SpriteFrame::create(sheet, Rect(0, 0, 4, 4), false, Point(4, 2), Size(16, 16));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(0, 0);
    scene.scene()->addChild(sprite);
    scene.render();
    // Trimmed rect: x 6+4=10..14, y 6+2=8..12.
    EXPECT_TRUE(near(scene.at(10, 8), kRedRgb));
    EXPECT_TRUE(near(scene.at(13, 11), kRedRgb));
    EXPECT_TRUE(near(scene.at(9, 8), kBlackRgb));
    EXPECT_TRUE(near(scene.at(14, 11), kBlackRgb));
    EXPECT_TRUE(near(scene.at(10, 12), kBlackRgb));
}

TEST(SpriteDrawing, BlendFunctionsGiveTheExpectedColours)
{
    // Each expected value comes from source and backdrop, channel by channel. Half opacity gives
    // blue 255 * 128 / 255 + 50 * 127 / 255 = 153; multiply gives red 200 * 128 / 255 = 100;
    // multiply add puts the backdrop on top of that product, 100 + 200, cut off at 255.
    struct Case {
        const char* name;
        BlendFunc blend;
        Color4B source;
        uint8_t opacity;
        Rgb expected;
    };
    // Drawn over (200, 100, 50).
    const Case cases[] = {
        {"normal, half opacity", BlendFunc::ALPHA_PREMULTIPLIED, Color4B(0, 0, 255, 255), 128, {100, 50, 153}},
        {"additive", BlendFunc::ADDITIVE, Color4B(40, 60, 80, 255), 255, {240, 160, 130}},
        {"additive saturates", BlendFunc::ADDITIVE, Color4B(100, 200, 250, 255), 255, {255, 255, 255}},
        {"multiply", BlendFunc::MULTIPLY, Color4B(128, 255, 0, 255), 255, {100, 100, 0}},
        {"multiply, transparent texel", BlendFunc::MULTIPLY, Color4B(0, 0, 0, 0), 255, {200, 100, 50}},
        {"multiply add", BlendFunc::MULTIPLY_ADD, Color4B(128, 0, 255, 255), 255, {255, 100, 100}},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps the earlier sprite from becoming part of the backdrop.
        PixelScene scene(16, 16);
        scene.scene()->addChild(LayerColor::create(Color4B(200, 100, 50, 255)));
        Sprite* sprite = Sprite::createWithTexture(solidTexture(c.source));
        sprite->setPosition(8, 8);
        sprite->setBlendFunc(c.blend);
        sprite->setOpacity(c.opacity);
        scene.scene()->addChild(sprite);
        scene.render();
        EXPECT_TRUE(near(scene.at(8, 8), c.expected)) << c.name;
        EXPECT_TRUE(near(scene.at(1, 1), {200, 100, 50})) << c.name;
    }
}

TEST(SpriteDrawing, BatchNodeBlendFunctionAppliesToItsSprites)
{
    PixelScene scene(16, 16);
    scene.scene()->addChild(LayerColor::create(Color4B(200, 100, 50, 255)));
    Texture2D* texture = solidTexture(Color4B(40, 60, 80, 255));
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(texture, 29);
    ASSERT_NE(batch, nullptr);
    // Only the batch is given the blend function, so 200 + 40 = 240 in red shows that the batch's
    // choice counts for its sprites.
    batch->setBlendFunc(BlendFunc::ADDITIVE);
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(8, 8);
    batch->addChild(sprite);
    scene.scene()->addChild(batch);
    scene.render();
    EXPECT_TRUE(near(scene.at(8, 8), {240, 160, 130}));
    // Taken out of the batch, the sprite draws normally again.
    sprite->retain();
    // Removal gives up the batch's reference, which may be the last one but for the retain above;
    // the scene takes its own before the release.
    batch->removeChild(sprite);
    scene.scene()->addChild(sprite);
    sprite->release();
    scene.render();
    // Opaque normal drawing replaces the backdrop, so (40, 60, 80) proves that no additive state
    // stayed with the sprite.
    EXPECT_TRUE(near(scene.at(8, 8), {40, 60, 80}));
}

TEST(SpriteDrawing, ColourTintAndCascadedOpacity)
{
    PixelScene scene(16, 16);
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    Sprite* sprite = Sprite::createWithTexture(solidTexture(kWhite));
    sprite->setPosition(8, 8);
    sprite->setColor(Color3B(255, 128, 0));
    parent->addChild(sprite);
    scene.scene()->addChild(parent);
    scene.render();
    // Over black each channel is texel * colour * opacity: red 255 * 128 / 255 = 128, green 128 *
    // 128 / 255 = 64.
    EXPECT_TRUE(near(scene.at(8, 8), {128, 64, 0}));
    parent->setCascadeOpacityEnabled(false);
    scene.render();
    EXPECT_TRUE(near(scene.at(8, 8), {255, 128, 0}));
}

TEST(SpriteDrawing, DegenerateTransformsDrawNothingAndNeverCrash)
{
    PixelScene scene(16, 16);
    struct Case {
        float scaleX;
        float scaleY;
        Point position;
    };
    // Zero width, zero height, a size far beyond the scene, a position that is not a number and
    // one far off. They share one scene, so a bad one that upset the frame would spoil the good
    // one too.
    const Case cases[] = {
        {0, 1, Point(8, 8)},
        {1, 0, Point(8, 8)},
        {1e6f, 1e6f, Point(8, 8)},
        {1, 1, Point(std::nanf(""), 8)},
        {1, 1, Point(1e30f, -1e30f)},
    };
    for (const Case& c : cases) {
        Sprite* sprite = Sprite::createWithTexture(solidTexture(kWhite));
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setPosition(c.position);
        scene.scene()->addChild(sprite);
    }
    scene.render();
    // Only the huge one covers pixels; the flat and far-off ones draw nothing.
    EXPECT_EQ(scene.count(0, 0, 16, 16, [](const Rgb& p) { return p[0] > 200; }), 256);
    // Children with equal z-order keep their order of arrival, so index 2 is the third case, the
    // huge sprite.
    scene.scene()->removeChild(scene.scene()->getChildren()[2]);
    scene.render();
    EXPECT_EQ(scene.count(0, 0, 16, 16, [](const Rgb& p) { return p[0] > 0; }), 0);
}
