// The placeholder art the pack builder generates loads and draws like real art.
#include "engine/assets/FileUtils.h"
#include "engine/assets/ShaderCache.h"
#include "engine/assets/ShaderProgram.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/PixelScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;
using qvtest::near;
using qvtest::PixelScene;

TEST(PackageArt, ARotatedFrameDrawsUprightAndAnEtcSheetKeepsItsColours)
{
    FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    PixelScene scene(64, 64);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("item_drop.plist");
    ASSERT_TRUE(frames->isSpriteFrameAvailable("drop_item.png"));
    SpriteFrame* frame = frames->spriteFrameByName("drop_item.png");
    EXPECT_TRUE(frame->isRotated());
    EXPECT_EQ(frame->getRect().size, Size(32, 16));
    Sprite* sprite = Sprite::createWithSpriteFrameName("drop_item.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(32, 32);
    scene.scene()->addChild(sprite);
    scene.render();
    // Panel colour #20a060 inside, the darker border on the edge, 32 x 16.
    const int panel = scene.count(18, 26, 46, 38, [](const qvtest::Rgb& c) { return near(c, {32, 160, 96}, 24); });
    EXPECT_GT(panel, 80);
    EXPECT_TRUE(near(scene.at(17, 32), {16, 80, 48}, 24));
    EXPECT_TRUE(near(scene.at(32, 39), {16, 80, 48}, 24));
    EXPECT_TRUE(near(scene.at(15, 32), {0, 0, 0}));
    EXPECT_TRUE(near(scene.at(32, 40), {0, 0, 0}));

    // The hit sparks' sheet is ETC1 (lossy, no alpha): over a grey ground, the spark's white core
    // in the middle of its 48 x 48 frame and black round it, which the additive batch adds nothing of.
    sprite->removeFromParent();
    scene.scene()->addChild(LayerColor::create(Color4B(128, 128, 128, 255)), -1);
    frames->addSpriteFramesWithFile("effect_effup.plist");
    Sprite* spark = Sprite::createWithSpriteFrameName("effect_effup/eff_hit_1_0.png");
    ASSERT_NE(spark, nullptr);
    spark->setPosition(32, 32);
    scene.scene()->addChild(spark);
    scene.render();
    EXPECT_TRUE(near(scene.at(32, 32), {255, 255, 255}, 24));
    EXPECT_TRUE(near(scene.at(10, 10), {0, 0, 0}, 24));
}

TEST(PackageArt, ShadersSelectedByNameDrawTheirEffect)
{
    FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    PixelScene scene(64, 64);
    Sprite* plain = Sprite::create("Icon-57.png");
    Sprite* dark = Sprite::create("Icon-57.png");
    Sprite* unknown = Sprite::create("Icon-57.png");
    ASSERT_NE(plain, nullptr);
    ShaderProgram* program = ShaderProgram::create("vertex", "fragment");
    ASSERT_TRUE(program->link());
    ShaderCache::getInstance()->addProgram(program, "ShaderCustomActorDark");
    ShaderCache::getInstance()->addProgram(ShaderProgram::create("v", "f"), "Sparkle");
    dark->setShaderProgram(ShaderCache::getInstance()->programForKey("ShaderCustomActorDark"));
    unknown->setShaderProgram(ShaderCache::getInstance()->programForKey("Sparkle"));
    plain->setShaderProgram(ShaderCache::getInstance()->programForKey(ShaderCache::kPositionTextureColor));
    for (Sprite* sprite : {plain, dark, unknown}) {
        sprite->setScale(0.25f);
        scene.scene()->addChild(sprite);
    }
    plain->setPosition(10, 10);
    dark->setPosition(30, 10);
    unknown->setPosition(50, 10);
    testing::internal::CaptureStderr();
    scene.render();
    scene.render();
    const std::string log = testing::internal::GetCapturedStderr();
    const qvtest::Rgb normal = scene.at(11, 10);
    EXPECT_TRUE(near(scene.at(31, 10), {normal[0] * 35 / 100, normal[1] * 35 / 100, normal[2] * 35 / 100}, 4));
    EXPECT_TRUE(near(scene.at(51, 10), normal));
    // The unknown program is reported once, not every frame.
    const size_t first = log.find("Sparkle");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("Sparkle", first + 1), std::string::npos);
}

TEST(PackageArt, NumberSheetAndBitmapFontShowTheirCharacters)
{
    FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    PixelScene scene(200, 100);
    LabelAtlas* percent = LabelAtlas::create("0123456789", "num_loading.png", 15, 19, '0');
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->getContentSize(), Size(150, 19));
    scene.scene()->addChild(percent);
    LabelBMFont* countdown = LabelBMFont::create("3", "fnt_321countdown.fnt");
    ASSERT_NE(countdown, nullptr);
    EXPECT_GT(countdown->getContentSize().width, 20);
    EXPECT_GT(countdown->getContentSize().height, 50);
    countdown->setPosition(100, 60);
    scene.scene()->addChild(countdown);
    scene.render();
    // Every cell shows its digit: some lit pixels, but not a filled panel.
    for (int cell = 0; cell < 10; ++cell) {
        const int lit = scene.count(cell * 15, 0, cell * 15 + 15, 19, [](const qvtest::Rgb& c) { return c[0] > 150; });
        EXPECT_GT(lit, 5) << cell;
        EXPECT_LT(lit, 15 * 19 / 2) << cell;
    }
    EXPECT_GT(scene.count(70, 30, 130, 95, [](const qvtest::Rgb& c) { return c[0] > 200 && c[2] > 200; }), 50);
}

namespace {

int difference(const qvtest::Rgb& a, const qvtest::Rgb& b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// A picture of the package drawn at (left, bottom) with its lower left corner there.
Sprite* placed(Sprite* sprite, float left, float bottom)
{
    sprite->setAnchorPoint(Point(0, 0));
    sprite->setPosition(left, bottom);
    return sprite;
}

} // namespace

// Dialog panels, the city's head bar (the coin count sits on it) and a button (its caption sits on
// it), each stretched by 9-slicing to several times its size as the screens do: inside the panel a
// person sees its colour and, round it, its border; nothing else, so the game's own texts over it
// stay legible.
TEST(PackageArt, PanelsStretchedByNineSlicingShowOnlyTheirColourAndBorder)
{
    struct Row {
        const char* picture;
        Size stretched;
    };
    const Row rows[] = {{"ui/common/ui_common_PIC01.png", Size(700, 520)},
        {"newRes/ui/main2/UI_main_head_bg.png", Size(900, 80)}, {"ui/common/ui_common_BTN01.png", Size(300, 90)},
        {"common/ui_common_BG07.png", Size(600, 500)}};
    FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    FileUtils::getInstance()->addSearchPath("ui");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.picture);
        PixelScene scene(960, 640);
        Scale9Sprite* panel = Scale9Sprite::create(row.picture);
        ASSERT_NE(panel, nullptr);
        panel->setAnchorPoint(Point(0, 0));
        panel->setPreferredSize(row.stretched);
        panel->setPosition(20, 20);
        scene.scene()->addChild(panel);
        scene.render();
        const int right = 20 + static_cast<int>(row.stretched.width) - 1;
        const int top = 20 + static_cast<int>(row.stretched.height) - 1;
        const qvtest::Rgb fill = scene.at(20 + 10, 20 + 10);
        const qvtest::Rgb border = scene.at(20, 20);
        EXPECT_GT(difference(fill, border), 30) << "a border of its own";
        for (const qvtest::Rgb& edge : {scene.at(right, top), scene.at(20, top), scene.at(right, 20),
                 scene.at((20 + right) / 2, top), scene.at(right, (20 + top) / 2)}) {
            EXPECT_LT(difference(edge, border), 12) << "the border runs all round";
        }
        const int others = scene.count(20, 20, right + 1, top + 1, [&](const qvtest::Rgb& c) {
            return difference(c, fill) > 12 && difference(c, border) > 12;
        });
        EXPECT_LT(others, 40) << "something is written on the panel";
    }
}

// Icons as the city's head bar, the hero screen and the drops show them, at their own size: a
// coin, a gem, a star, a chest and a potion, each a shape clear round its corners, and no two of
// them alike.
TEST(PackageArt, IconsAreShapesThatDifferFromEachOther)
{
    FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("item_drop.plist");
    const char* const files[] = {"newRes/ui/main2/UI_main_icon_coin.png", "newRes/ui/main2/UI_main_icon_diamond.png",
        "ui/hero/UI_hero_star1.png", "pack_android/items/item_exp_potion.png"};
    const qvtest::Rgb grey{128, 128, 128};
    constexpr int kGrid = 12;
    std::vector<std::vector<qvtest::Rgb>> shapes;
    for (size_t i = 0; i <= std::size(files); ++i) {
        const char* name = i < std::size(files) ? files[i] : "drop_chest_tower_1.png";
        SCOPED_TRACE(name);
        PixelScene scene(100, 100);
        Sprite* icon = i < std::size(files) ? Sprite::create(name) : Sprite::createWithSpriteFrameName(name);
        ASSERT_NE(icon, nullptr);
        scene.scene()->addChild(LayerColor::create(Color4B(128, 128, 128, 255)));
        scene.scene()->addChild(placed(icon, 10, 10));
        scene.render();
        const int w = static_cast<int>(icon->getContentSize().width);
        const int h = static_cast<int>(icon->getContentSize().height);
        for (const qvtest::Rgb& corner : {scene.at(10, 10), scene.at(10 + w - 1, 10), scene.at(10, 10 + h - 1),
                 scene.at(10 + w - 1, 10 + h - 1)}) {
            EXPECT_LT(difference(corner, grey), 12) << "a square, not a shape";
        }
        EXPECT_GT(difference(scene.at(10 + w / 2, 10 + h / 2), grey), 30) << "nothing drawn in the middle";
        // Each cell of a grid over the icon: its colour where something is drawn, else nothing.
        std::vector<qvtest::Rgb> shape;
        for (int gy = 0; gy < kGrid; ++gy) {
            for (int gx = 0; gx < kGrid; ++gx) {
                const qvtest::Rgb c = scene.at(10 + (gx * w + w / 2) / kGrid, 10 + (gy * h + h / 2) / kGrid);
                shape.push_back(difference(c, grey) > 30 ? c : grey);
            }
        }
        shapes.push_back(shape);
    }
    for (size_t a = 0; a < shapes.size(); ++a) {
        for (size_t b = a + 1; b < shapes.size(); ++b) {
            int both = 0;
            int either = 0;
            for (size_t k = 0; k < shapes[a].size(); ++k) {
                const bool inA = shapes[a][k] != grey;
                const bool inB = shapes[b][k] != grey;
                both += inA && inB && difference(shapes[a][k], shapes[b][k]) < 60 ? 1 : 0;
                either += inA || inB ? 1 : 0;
            }
            EXPECT_LT(static_cast<float>(both) / either, 0.8f) << "icons " << a << " and " << b << " look alike";
        }
    }
}

// The forest map's layers as the battle lays them side by side: the hills are clear above their
// ridge, so the sky behind them shows and moves at its own speed, and every layer meets its next
// copy without a seam.
TEST(PackageArt, TheMapsLayersAreSceneryThatRepeatsWithoutASeam)
{
    FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("map_forest.plist");
    struct Row {
        const char* frame; // nullptr: the sky, a picture of its own
        bool clearAtTheTop;
    };
    const Row rows[] = {{nullptr, false}, {"map_forest_mid.png", true}, {"map_forest_ground.png", false}};
    const qvtest::Rgb magenta{255, 0, 255};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.frame ? row.frame : "bg_forest_far.png");
        PixelScene scene(960, 400);
        scene.scene()->addChild(LayerColor::create(Color4B(255, 0, 255, 255)));
        for (float left : {-480.0f, 480.0f}) {
            Sprite* layer = row.frame ? Sprite::createWithSpriteFrameName(row.frame) : Sprite::create("bg_forest_far.png");
            ASSERT_NE(layer, nullptr);
            scene.scene()->addChild(placed(layer, left, 0));
        }
        scene.render();
        const int height = static_cast<int>(
            (row.frame ? SpriteFrameCache::getInstance()->spriteFrameByName(row.frame)->getOriginalSize().height : 400));
        const int clearTop = scene.count(0, height - 1, 960, height, [&](const qvtest::Rgb& c) { return c == magenta; });
        EXPECT_EQ(row.clearAtTheTop ? 960 : 0, clearTop);
        EXPECT_EQ(0, scene.count(0, 0, 960, 1, [&](const qvtest::Rgb& c) { return c == magenta; })) << "opaque at the foot";
        // A row jumps at the join when the colour changes there much more than beside it; an
        // outline that crosses the join may, a seam does along much of the height.
        int jumps = 0;
        for (int y = 0; y < height; ++y) {
            const int beside = std::max(difference(scene.at(478, y), scene.at(479, y)),
                difference(scene.at(480, y), scene.at(481, y)));
            jumps += difference(scene.at(479, y), scene.at(480, y)) > beside + 30 ? 1 : 0;
        }
        EXPECT_LT(jumps, height / 50) << "the copies meet with a visible seam";
    }
}
