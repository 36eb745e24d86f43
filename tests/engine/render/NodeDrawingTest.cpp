// Pixel tests of the drawn node kinds beyond plain sprites.
#include "engine/assets/FileUtils.h"
#include "engine/assets/Image.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "tests/support/PixelScene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace engine;
using qvtest::near;
using qvtest::PixelScene;
using qvtest::Rgb;

namespace {

// What a pixel of the scene reads where nothing was drawn, so the checks just outside a shape
// compare with it.
const Rgb kBlack{0, 0, 0};

// Needs all three channels above 200, so the red of a label's stroke or a half-blended edge pixel
// of 128 does not count.
bool isWhite(const Rgb& c)
{
    return c[0] > 200 && c[1] > 200 && c[2] > 200;
}

// Sums the channels, so a pixel of one strong colour counts as much as a white one: a pure red
// stroke gives 255. A total of 30 or less is taken as background.
bool isLit(const Rgb& c)
{
    return c[0] + c[1] + c[2] > 30;
}

Texture2D* whiteTexture(int width, int height)
{
    return PixelScene::texture(width, height, [](int, int) { return Color4B(255, 255, 255, 255); });
}

} // namespace

namespace {

// 12x12: 4-pixel corners red, green, blue, white; edges grey; centre yellow (y from the top).
Color4B nineSliceColour(int x, int y)
{
    // Each third is 4 pixels: x 0..3 gives column 0, 4..7 column 1 and 8..11 column 2. Rows split
    // the same way.
    const int col = x < 4 ? 0 : x < 8 ? 1 : 2;
    const int row = y < 4 ? 0 : y < 8 ? 1 : 2;
    if (col == 1 && row == 1) {
        return Color4B(255, 255, 0, 255);
    }
    // The centre has already returned, so a middle column or row here means an edge piece; what
    // falls through is a corner.
    if (col == 1 || row == 1) {
        return Color4B(128, 128, 128, 255);
    }
    if (row == 0) {
        return col == 0 ? Color4B(255, 0, 0, 255) : Color4B(0, 255, 0, 255);
    }
    return col == 0 ? Color4B(0, 0, 255, 255) : Color4B(255, 255, 255, 255);
}

} // namespace

TEST(NineSlice, CornersKeepTheirSizeAtEverySize)
{
    PixelScene scene(64, 64);
    // The picture as a plain frame, and stored turned clockwise in an atlas.
    SpriteFrame* frames[] = {
        SpriteFrame::create(PixelScene::texture(12, 12, nineSliceColour), Rect(0, 0, 12, 12)),
        SpriteFrame::create(PixelScene::texture(16, 16, [](int x, int y) {
            // Takes the frame's offset of (2, 2) in the atlas off, giving coordinates within the
            // stored, turned picture.
            const int sx = x - 2;
            const int sy = y - 2;
            const bool inside = sx >= 0 && sy >= 0 && sx < 12 && sy < 12;
            // Undoes the clockwise turn. Atlas pixel (13, 2) has sx 11 and sy 0 and takes colour
            // (0, 0), red: the upright top left corner is stored at the top right. The magenta
            // round the frame matches no expected colour, so sampling past the frame's edge shows
            // up.
            return inside ? nineSliceColour(sy, 11 - sx) : Color4B(255, 0, 255, 255);
        }), Rect(2, 2, 12, 12), true, Point(), Size(12, 12)),
    };
    for (SpriteFrame* frame : frames) {
        frame->retain(); // kept across the frames of all sizes
    }
    const Size sizes[] = {Size(12, 12), Size(40, 20), Size(24, 50)};
    for (SpriteFrame* frame : frames) {
        for (const Size& size : sizes) {
            // The panel of the previous size must go first. Otherwise the 24x50 panel of the plain
            // frame would still cover (14, 8), which has to be black for the turned frame at
            // 12x12.
            scene.scene()->removeAllChildren();
            // The rectangle is the stretchable middle of the 12x12 picture, which leaves a border
            // of 4 pixels on each side.
            Scale9Sprite* nine = Scale9Sprite::createWithSpriteFrame(frame, Rect(4, 4, 4, 4));
            ASSERT_NE(nine, nullptr);
            nine->setPreferredSize(size);
            nine->setAnchorPoint(Point(0, 0));
            nine->setPosition(2, 2);
            scene.scene()->addChild(nine);
            scene.render();
            const int w = static_cast<int>(size.width);
            const int h = static_cast<int>(size.height);
            const int x0 = 2;
            const int y0 = 2;
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + (frame->isRotated() ? " rotated" : ""));
            // Each corner is 4x4 exactly: its inner pixel is the corner colour, the next is edge.
            EXPECT_TRUE(near(scene.at(x0, y0 + h - 1), {255, 0, 0}));
            // Scene rows count upwards from the bottom, so the picture's top row is y0 + h - 1 and
            // the last row of a top corner is y0 + h - 4.
            EXPECT_TRUE(near(scene.at(x0 + 3, y0 + h - 4), {255, 0, 0}));
            EXPECT_TRUE(near(scene.at(x0 + w - 1, y0 + h - 1), {0, 255, 0}));
            EXPECT_TRUE(near(scene.at(x0 + w - 4, y0 + h - 4), {0, 255, 0}));
            EXPECT_TRUE(near(scene.at(x0, y0), {0, 0, 255}));
            EXPECT_TRUE(near(scene.at(x0 + 3, y0 + 3), {0, 0, 255}));
            EXPECT_TRUE(near(scene.at(x0 + w - 1, y0), {255, 255, 255}));
            EXPECT_TRUE(near(scene.at(x0 + w - 4, y0 + 3), {255, 255, 255}));
            // Column x0 + 5 lies past the 4-pixel corner and inside the top edge even at the
            // smallest width of 12, where the edge spans x0 + 4 to x0 + 7.
            EXPECT_TRUE(near(scene.at(x0 + 5, y0 + h - 1), {128, 128, 128}, 40));
            EXPECT_TRUE(near(scene.at(x0 + w / 2, y0 + h / 2), {255, 255, 0}, 40));
            // The panel ends at x0 + w - 1 and y0 + h - 1, so these two points are the first ones
            // beyond it.
            EXPECT_TRUE(near(scene.at(x0 + w, y0 + h / 2), kBlack));
            EXPECT_TRUE(near(scene.at(x0 + w / 2, y0 + h), kBlack));
        }
    }
    // Balances the retain made before the loops.
    for (SpriteFrame* frame : frames) {
        frame->release();
    }
}

TEST(Clipping, RectangleCutsChildren)
{
    PixelScene scene(64, 64);
    // The rectangle is in the node's own space: with the node at (10, 10) it lets through x 10..29
    // and y 10..19, although the child is 40x40.
    ClippingNode* clip = ClippingNode::create(Rect(0, 0, 20, 10));
    clip->setPosition(10, 10);
    clip->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 40, 40));
    scene.scene()->addChild(clip);
    LayerColor* outside = LayerColor::create(Color4B(0, 0, 255, 255), 4, 4);
    outside->setPosition(40, 40);
    scene.scene()->addChild(outside);
    scene.render();
    EXPECT_TRUE(near(scene.at(10, 10), {255, 0, 0}));
    EXPECT_TRUE(near(scene.at(29, 19), {255, 0, 0}));
    EXPECT_TRUE(near(scene.at(30, 15), kBlack));
    EXPECT_TRUE(near(scene.at(15, 20), kBlack));
    EXPECT_TRUE(near(scene.at(9, 15), kBlack));
    // 20 x 10 pixels of red and no more. The blue layer has no red, so it adds nothing to the
    // count.
    EXPECT_EQ(scene.count(0, 0, 64, 64, [](const Rgb& c) { return c[0] > 200; }), 200);
    // Drawing after the clipping node is not clipped.
    EXPECT_TRUE(near(scene.at(41, 41), {0, 0, 255}));
}

TEST(Label, MeasuredWidthIsTheSumOfGlyphAdvancesAndKerning)
{
    qvtest::HeadlessEngine engine;
    const char* texts[] = {"Quest 42", "AVATAR WAVE", "勇者之路", "Lv.10 英雄"};
    for (const char* text : texts) {
        LabelTTF* label = LabelTTF::create(text, "Helvetica", 22);
        ASSERT_NE(label, nullptr);
        // Must have the label's own font name and size, since the expected width and height are
        // worked out from it.
        const Font font("Helvetica", 22);
        const std::u32string codes = Utf8::decode(text);
        float sum = 0;
        for (size_t i = 0; i < codes.size(); ++i) {
            // Kerning belongs to a pair, so it is added from the second character on: n characters
            // give n advances and n - 1 kernings.
            sum += font.advance(codes[i]) + (i > 0 ? font.kerning(codes[i - 1], codes[i]) : 0);
        }
        EXPECT_FLOAT_EQ(label->getContentSize().width, sum) << text;
        EXPECT_FLOAT_EQ(label->getContentSize().height, font.lineHeight()) << text;
    }
}

TEST(Label, TextIsDrawnInsideItsBox)
{
    PixelScene scene(160, 80);
    LabelTTF* label = LabelTTF::create("Victory 胜利 and a long second line", "Arial", 16,
        Size(100, 50), TextHAlign::Center, TextVAlign::Center);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(100, 50));
    label->setAnchorPoint(Point(0, 0));
    label->setPosition(30, 15);
    // The stroke counts as lit but not as white, so the checks below hold it inside the box too,
    // while the white count sees the letters' fill alone.
    label->enableStroke(Color3B(255, 0, 0), 1);
    scene.scene()->addChild(label);
    scene.render();
    const int inside = scene.count(30, 15, 130, 65, isLit);
    const int everywhere = scene.count(0, 0, 160, 80, isLit);
    // Without this lower bound a label that draws nothing would pass the next check with 0 equal
    // to 0.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(inside, everywhere);
    EXPECT_GT(scene.count(30, 15, 130, 65, isWhite), 20);
}

TEST(Progress, RadialAtAQuarterCoversTheTopRightQuarter)
{
    PixelScene scene(64, 64);
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(whiteTexture(32, 32)));
    ASSERT_NE(timer, nullptr);
    timer->setType(ProgressTimer::Type::RADIAL);
    timer->setPercentage(25);
    timer->setPosition(32, 32);
    scene.scene()->addChild(timer);
    scene.render();
    // The sprite covers 16..47 both ways, and a quarter of its 32x32 pixels is 256. Finding the
    // same count in the whole square and in its top right quarter means that nothing is lit
    // elsewhere.
    EXPECT_EQ(scene.count(16, 16, 48, 48, isWhite), 256);
    EXPECT_EQ(scene.count(32, 32, 48, 48, isWhite), 256);

    timer->setReverseDirection(true);
    scene.render();
    // Reversed, the same quarter turn runs anticlockwise from twelve o'clock and fills the top
    // left.
    EXPECT_EQ(scene.count(16, 32, 32, 48, isWhite), 256);

    timer->setPercentage(62.5f);
    timer->setReverseDirection(false);
    scene.render();
    // 62.5% of 1024 pixels is 640. The sweep then ends at 225 degrees, along the diagonal of the
    // lower left quarter, which crosses 16 pixels that may fall on either side.
    EXPECT_NEAR(scene.count(16, 16, 48, 48, isWhite), 640, 16);
}

// The sweep shows a point exactly when the point's clockwise angle from twelve o'clock (measured
// from the far side when reversed) is below the percentage of a full turn: points on the axes, on
// the sweep's edge, just beside it and at the midpoint itself, for sweeps below and above half.
TEST(Progress, RadialShowsThePointsWhoseAngleTheSweepPassed)
{
    // Passing dx before dy measures the angle clockwise from straight up: (1, 0) gives 90, and
    // (-1, 0) gives -90, which becomes 270, or 90 when reversed. The fmod keeps straight up at 0
    // instead of 360 when reversed. The strict comparison leaves a point exactly on the sweep's
    // edge hidden.
    const auto angleShown = [](float dx, float dy, float percentage, bool reverse) {
        float degrees = std::atan2(dx, dy) * 180.0f / static_cast<float>(M_PI);
        degrees = degrees < 0 ? degrees + 360 : degrees;
        degrees = reverse ? std::fmod(360 - degrees, 360.0f) : degrees;
        return degrees < percentage * 3.6f;
    };
    PixelScene scene(40, 40);
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(whiteTexture(40, 40)));
    ASSERT_NE(timer, nullptr);
    scene.scene()->addChild(timer);
    timer->setType(ProgressTimer::Type::RADIAL);
    int checked = 0;
    for (const float percentage : {0.5f, 12.5f, 25.0f, 37.5f, 49.0f, 50.0f, 51.0f, 62.5f, 75.0f, 87.5f, 99.5f}) {
        timer->setPercentage(percentage);
        const double edge = percentage * 3.6 * M_PI / 180;
        for (const bool reverse : {false, true}) {
            timer->setReverseDirection(reverse);
            std::vector<std::pair<float, float>> points;
            for (int x = -20; x <= 20; ++x) {
                for (int y = -20; y <= 20; ++y) {
                    // Even rows keep whole coordinates, so they hit the axes and the midpoint; odd
                    // rows are shifted by half a unit.
                    points.emplace_back(x + 0.5f * (y % 2), static_cast<float>(y));
                }
            }
            // Three points at radius 15: a thousandth of a radian before the edge, on it and after
            // it. Reversing mirrors x alone.
            for (const double side : {-1e-3, 0.0, 1e-3}) {
                const double along = reverse ? -std::sin(edge + side) : std::sin(edge + side);
                points.emplace_back(static_cast<float>(15 * along), static_cast<float>(15 * std::cos(edge + side)));
            }
            for (const auto& point : points) {
                // The point in node space, and its offset from the midpoint as the timer works it out.
                const float x = 20 + point.first;
                const float y = 20 + point.second;
                // The expected angle uses x - 20 and not point.first, because the float sum may
                // have rounded the offset, and near the edge that could change the answer.
                EXPECT_EQ(timer->isPointShown(x, y), angleShown(x - 20.0f, y - 20.0f, percentage, reverse))
                    << percentage << "% reverse " << reverse << " at " << point.first << "," << point.second;
                ++checked;
            }
        }
    }
    // 11 percentages, 2 directions and 41 x 41 + 3 points make 37048 checks; the bound notices
    // loops that run short.
    EXPECT_GT(checked, 30000);
}

TEST(Progress, BarGrowsFromItsMidpoint)
{
    PixelScene scene(64, 64);
    ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(whiteTexture(40, 10)));
    timer->setType(ProgressTimer::Type::BAR);
    timer->setMidpoint(Point(0, 0.5f));
    // Only the width follows the percentage; the height stays full. A quarter of 40 is 10 columns,
    // by 10 rows the 100 pixels expected below.
    timer->setBarChangeRate(Point(1, 0));
    timer->setPercentage(25);
    timer->setAnchorPoint(Point(0, 0));
    timer->setPosition(10, 10);
    scene.scene()->addChild(timer);
    scene.render();
    EXPECT_EQ(scene.count(0, 0, 64, 64, isWhite), 100);
    EXPECT_TRUE(isWhite(scene.at(10, 10)));
    EXPECT_FALSE(isWhite(scene.at(20, 10)));
    timer->setReverseDirection(true);
    scene.render();
    // Reversed, the bar grows from the right end, so it covers x 40..49.
    EXPECT_TRUE(isWhite(scene.at(49, 10)));
    EXPECT_FALSE(isWhite(scene.at(10, 10)));
}

TEST(RenderTexture, SavesTheRunningSceneAsPngInTheWritableDirectory)
{
    qvtest::TempDir writable;
    // Set before saving, as the bare name given to saveToFile is expected to land in this
    // directory.
    FileUtils::getInstance()->setWritablePath(writable.path());
    PixelScene scene(32, 24);
    LayerColor* layer = LayerColor::create(Color4B(10, 200, 30, 255), 8, 8);
    layer->setPosition(4, 4);
    scene.scene()->addChild(layer);
    RenderTexture* texture = RenderTexture::create(32, 24);
    ASSERT_NE(texture, nullptr);
    texture->beginWithClear(0, 0, 0, 1);
    texture->renderRunningScene();
    texture->end();
    ASSERT_TRUE(texture->saveToFile("shot.png"));
    Image saved;
    ASSERT_TRUE(saved.initWithFile(writable.file("shot.png")));
    EXPECT_EQ(saved.getWidth(), 32);
    EXPECT_EQ(saved.getHeight(), 24);
    // Image rows count from the top, so height 5 above the bottom is row 18. The layer covers
    // 4..11 both ways, which puts the pixel inside it.
    const uint8_t* inside = saved.pixel(5, 24 - 1 - 5);
    EXPECT_EQ(inside[1], 200);
    EXPECT_EQ(inside[3], 255);
    EXPECT_EQ(saved.pixel(20, 2)[1], 0);
    // A missing directory makes the save report failure; it is not created on the way.
    EXPECT_FALSE(texture->saveToFile("no/such/dir/shot.png"));
}
