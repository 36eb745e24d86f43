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
#include "tests/support/PixelScene.h"

#include <gtest/gtest.h>

using namespace engine;
using qvtest::near;
using qvtest::PixelScene;

TEST(PackageArt, EtcAtlasWithARotatedFrameDrawsUpright)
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
    // Panel colour #20a060 inside (ETC1 is lossy), the darker border on the edge, 32 x 16.
    const int panel = scene.count(18, 26, 46, 38, [](const qvtest::Rgb& c) { return near(c, {32, 160, 96}, 24); });
    EXPECT_GT(panel, 80);
    EXPECT_TRUE(near(scene.at(17, 32), {16, 80, 48}, 24));
    EXPECT_TRUE(near(scene.at(32, 39), {16, 80, 48}, 24));
    EXPECT_TRUE(near(scene.at(15, 32), {0, 0, 0}));
    EXPECT_TRUE(near(scene.at(32, 40), {0, 0, 0}));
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
