// What the renderer leaves out under a picture that hides the whole canvas, and how turned pictures
// blend: the pixels stay what drawing everything would give.
#include "engine/assets/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/PixelScene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using qvtest::near;
using qvtest::PixelScene;
using qvtest::Rgb;

namespace {

// Makes a 16x16 sprite of one colour except for the texel at (0, 0), so a single clear texel can
// decide whether the picture counts as opaque. With its anchor in the corner, the sprite covers
// the 16x16 canvas without being positioned.
Sprite* picture(const Color4B& colour, const Color4B& corner)
{
    Texture2D* texture = PixelScene::texture(16, 16, [=](int x, int y) { return x == 0 && y == 0 ? corner : colour; });
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(Point(0, 0));
    return sprite;
}

} // namespace

// Each case puts one cover over a red layer and checks two things: whether the renderer skipped
// the red layer and the clear, and whether the pixel still has the colour that drawing both would
// give. An optimisation that skips too much shows in the pixel, one that skips too little in the
// statistics.
TEST(Compositing, OnlyAPictureThatHidesTheWholeCanvasLeavesOutWhatLiesUnder)
{
    const Color4B blue(0, 0, 255, 255);
    struct Case {
        const char* name;
        // A factory and not a node, so that each cover is created inside the loop, after its own
        // PixelScene.
        std::function<Node*()> cover;
        // How many draws were left out: 1 when the red layer was skipped, 0 when it was drawn.
        int hidden;
        bool cleared;
        Rgb atRed; // the pixel (2, 2), over the small red layer drawn first
    };
    // Blended values come from the cover's alpha: at 128 the red left is 255 * 127 / 255 = 127, at
    // opacity 254 it is 1. The additive case keeps the full 255 and adds 200 blue. The clear
    // texel, the short layer and the clipped layer still show blue at (2, 2), so there only the
    // statistics reveal that nothing may be skipped.
    const Case cases[] = {
        {"opaque colour layer", [] { return LayerColor::create(Color4B(0, 0, 255, 255), 16, 16); }, 1, false,
            {0, 0, 255}},
        {"translucent colour layer", [] { return LayerColor::create(Color4B(0, 0, 255, 128), 16, 16); }, 0, true,
            {127, 0, 128}},
        {"opaque picture", [=] { return picture(blue, blue); }, 1, false, {0, 0, 255}},
        {"picture with a clear texel", [=] { return picture(blue, Color4B(0, 0, 0, 0)); }, 0, true, {0, 0, 255}},
        {"faded picture", [=] {
             Sprite* sprite = picture(blue, blue);
             sprite->setOpacity(254);
             return sprite;
         }, 0, true, {1, 0, 254}},
        {"additive picture", [=] {
             Sprite* sprite = picture(Color4B(0, 0, 200, 255), Color4B(0, 0, 200, 255));
             sprite->setBlendFunc(BlendFunc::ADDITIVE);
             return sprite;
         }, 0, true, {255, 0, 200}},
        {"layer a pixel short", [] { return LayerColor::create(Color4B(0, 0, 255, 255), 16, 15); }, 0, true,
            {0, 0, 255}},
        {"layer inside a clipping node", [] {
             ClippingNode* clip = ClippingNode::create(Rect(0, 0, 16, 16));
             clip->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 16, 16));
             return clip;
         }, 0, true, {0, 0, 255}},
    };
    for (const Case& c : cases) {
        PixelScene scene(16, 16);
        scene.scene()->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 8, 8));
        scene.scene()->addChild(c.cover());
        scene.render();
        const Renderer::FrameStats& stats = scene.renderer().lastFrameStats();
        EXPECT_EQ(stats.hidden, c.hidden) << c.name;
        EXPECT_EQ(stats.cleared, c.cleared) << c.name;
        EXPECT_TRUE(near(scene.at(2, 2), c.atRed, 1)) << c.name;
    }
}

// Blend, tint and opacity may change a pixel's colour but not which pixels a turned sprite
// touches. The first case sets the reference count, and the later ones must match it exactly.
TEST(Compositing, TurnedPicturesCoverTheSamePixelsWithEveryBlendTintAndOpacity)
{
    struct Case {
        const char* name;
        Color4B texel;
        BlendFunc blend;
        Color3B tint;
        uint8_t opacity;
        Rgb centre; // over grey (100, 100, 100)
    };
    const Color4B white(255, 255, 255, 255);
    // For "tinted and faded" the sprite weighs 128 / 255 and the grey 127 / 255: red is 128 + 50 =
    // 178, green 64 + 50 = 114, blue 0 + 50 = 50. Multiply gives 100 * 128 / 255 = 50 for red and
    // leaves green at 100.
    const Case cases[] = {
        {"normal", white, BlendFunc::ALPHA_PREMULTIPLIED, Color3B::WHITE, 255, {255, 255, 255}},
        {"tinted", white, BlendFunc::ALPHA_PREMULTIPLIED, Color3B(255, 128, 0), 255, {255, 128, 0}},
        {"tinted and faded", white, BlendFunc::ALPHA_PREMULTIPLIED, Color3B(255, 128, 0), 128, {178, 114, 50}},
        {"faded", white, BlendFunc::ALPHA_PREMULTIPLIED, Color3B::WHITE, 128, {178, 178, 178}},
        {"additive", Color4B(40, 60, 80, 255), BlendFunc::ADDITIVE, Color3B::WHITE, 255, {140, 160, 180}},
        {"multiply", Color4B(128, 255, 0, 255), BlendFunc::MULTIPLY, Color3B::WHITE, 255, {50, 100, 0}},
    };
    // Negative means not measured yet.
    int covered = -1;
    for (const Case& c : cases) {
        PixelScene scene(32, 32);
        scene.scene()->addChild(LayerColor::create(Color4B(100, 100, 100, 255)));
        Sprite* sprite = Sprite::createWithTexture(PixelScene::texture(12, 12, [&](int, int) { return c.texel; }));
        sprite->setPosition(16, 16);
        sprite->setRotation(30);
        sprite->setBlendFunc(c.blend);
        sprite->setColor(c.tint);
        sprite->setOpacity(c.opacity);
        scene.scene()->addChild(sprite);
        scene.render();
        EXPECT_TRUE(near(scene.at(16, 16), c.centre, 2)) << c.name;
        // Counts covered pixels by their difference from the grey, so a new case needs a result
        // that is not (100, 100, 100).
        const int changed = scene.count(0, 0, 32, 32, [](const Rgb& p) { return p != Rgb{100, 100, 100}; });
        if (covered < 0) {
            covered = changed;
            // A 12 x 12 square covers about 144 pixel centres, whatever its turn.
            EXPECT_NEAR(covered, 144, 8);
        }
        EXPECT_EQ(changed, covered) << c.name;
    }
}

namespace {

// 6 x 4 texels, every one a different colour.
Color4B patch(int x, int y)
{
    // With x up to 5 and y up to 3 the channels stay within a byte: red up to 200, green up to
    // 180, blue from 200 down to 50. Blue never reaches 0, so no texel looks like the black
    // background that the mirroring test treats as empty.
    return Color4B(static_cast<uint8_t>(40 * x), static_cast<uint8_t>(60 * y), static_cast<uint8_t>(200 - 30 * x), 255);
}

} // namespace

// A mirrored or quarter-turned picture (copied upright before pixman maps it) draws the pixels of
// a picture already painted that way, at positions between pixels and scaled.
TEST(Compositing, MirroredAndTurnedPicturesMatchCopiesPaintedThatWay)
{
    struct Case {
        const char* name;
        bool flipX;
        bool flipY;
        float rotation;
        std::function<Color4B(int, int)> painted; // the picture as it shows
        int width;
        int height;
    };
    // The painted functions take coordinates of the picture as shown, so quarter turns swap width
    // and height. For the quarter turn, shown (0, 0) is patch(0, 3); with mirroring and 270
    // degrees the two axes simply change places.
    const Case cases[] = {
        {"mirrored", true, false, 0, [](int x, int y) { return patch(5 - x, y); }, 6, 4},
        {"upside down", false, true, 0, [](int x, int y) { return patch(x, 3 - y); }, 6, 4},
        {"both", true, true, 0, [](int x, int y) { return patch(5 - x, 3 - y); }, 6, 4},
        {"quarter turn", false, false, 90, [](int x, int y) { return patch(y, 3 - x); }, 4, 6},
        {"three quarters, mirrored", true, false, 270, [](int x, int y) { return patch(y, x); }, 4, 6},
    };
    for (const Case& c : cases) {
        PixelScene scene(40, 24);
        Sprite* drawn = Sprite::createWithTexture(PixelScene::texture(6, 4, patch));
        drawn->setFlipX(c.flipX);
        drawn->setFlipY(c.flipY);
        drawn->setRotation(c.rotation);
        Sprite* painted = Sprite::createWithTexture(PixelScene::texture(c.width, c.height, c.painted));
        for (Sprite* sprite : {drawn, painted}) {
            // Scaled by 1.5 the picture measures 9 x 6 or 6 x 9 pixels, which fits into its own
            // half of the canvas.
            sprite->setScale(1.5f);
            scene.scene()->addChild(sprite);
        }
        // Both positions have the same fractions and lie exactly 20 pixels apart, so a pixel at x
        // on the left is sampled like the one at x + 20 on the right.
        drawn->setPosition(10.3f, 12.6f);
        painted->setPosition(30.3f, 12.6f);
        scene.render();
        int compared = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 20; ++x) {
                EXPECT_TRUE(near(scene.at(x, y), scene.at(x + 20, y), 1)) << c.name << " at " << x << "," << y;
                compared += scene.at(x, y) != Rgb{0, 0, 0} ? 1 : 0;
            }
        }
        // Two empty halves would match as well. The picture covers about 9 * 6 = 54 pixels, so
        // more than 40 must differ from black.
        EXPECT_GT(compared, 40) << c.name;
    }
}

// A picture whose edge rows lie between pixel centres covers a rectangle of pixels: it takes the
// path without a coverage mask (pixman's fast ones) and draws what the masked path draws.
TEST(Compositing, PictureBetweenPixelsDrawsAsThroughACoverageMask)
{
    struct Case {
        const char* name;
        uint8_t alpha; // of every texel
        uint8_t opacity;
        Point at;
    };
    // Pixel centres lie at halves. From y = 2.8 the ten rows reach 12.8 and take in the centres
    // 3.5 to 12.5; from 2.2 they take in 2.5 to 11.5. From x = 3.4 the twelve columns take in 3.5
    // to 14.5.
    const Case cases[] = {
        {"opaque, a row short at the bottom", 255, 255, Point(3, 2.8f)},
        {"opaque, a row short at the top", 255, 255, Point(3, 2.2f)},
        {"between columns too", 255, 255, Point(3.4f, 2.8f)},
        {"translucent", 128, 255, Point(3.4f, 2.8f)},
        {"faded", 255, 100, Point(3.4f, 2.8f)},
    };
    for (const Case& c : cases) {
        // Premultiplied texels, the patch repeated.
        Image texels(12, 10);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 12; ++x) {
                const Color4B p = patch(x % 6, y % 4);
                const uint8_t texel[4] = {p.r, p.g, p.b, 255};
                for (int channel = 0; channel < 4; ++channel) {
                    // Colour and alpha shrink together: at alpha 128 a channel of 200 becomes 200
                    // * 128 / 255 = 100, rounded down.
                    texels.pixel(x, y)[channel] = static_cast<uint8_t>(texel[channel] * c.alpha / 255);
                }
            }
        }
        // Draws the same picture on a fresh canvas, with or without a mask, and returns the pixels
        // for comparison.
        const auto drawn = [&](bool masked) {
            Renderer renderer(20, 16);
            // A coloured background makes the translucent and faded cases depend on correct
            // blending as well.
            renderer.canvas().clear(Color4B(30, 60, 90, 255));
            ImageDraw draw;
            draw.texture = &texels;
            // Describes the texels alone; the fading is passed separately as opacity, so "faded"
            // is still marked opaque here.
            draw.opaque = c.alpha == 255;
            draw.local = Rect(c.at, Size(12, 10));
            draw.texels = Rect(0, 0, 12, 10);
            draw.opacity = c.opacity;
            if (masked) {
                // Accepts every point, so it forces the masked path without removing anything from
                // the picture.
                draw.mask = [](float, float) { return true; };
            }
            renderer.drawImage(AffineTransform::identity(), draw);
            // Proves which path was taken; without it, the comparison could pass with both draws
            // going the same way.
            EXPECT_EQ(renderer.canvas().coverageMasks(), masked ? 1 : 0) << c.name;
            return renderer.canvas().image().getData();
        };
        // Compared without a tolerance: the two paths have to agree to the last bit, rounding
        // included.
        EXPECT_EQ(drawn(false), drawn(true)) << c.name;
    }
}
