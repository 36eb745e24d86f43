/*
 * Builds an atlas and its plist in a temporary directory beside a copy of the hero armature, loads
 * only the armature file and checks both the frame cache and rendered pixels. The atlas must be on
 * disk before loading, since its frames are expected in the cache straight afterwards. Flat red
 * and green images let a single pixel tell which bone was drawn there.
 */
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/assets/Image.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

#include "tests/support/PixelScene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using qvtest::near;
using qvtest::Rgb;

namespace {

// The fixture armature beside an atlas: hero_body.png red, hero_arm.png green, 10x10 each.
void writeAtlas(const qvtest::TempDir& dir)
{
    // The left half is opaque red and the right half opaque green, matching the two frame
    // rectangles in the plist below.
    engine::Image image(20, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = x < 10 ? 255 : 0;
            p[1] = x < 10 ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    }
    ASSERT_TRUE(image.saveToPNG(dir.file("hero0.png")));
    // The raw string starts directly with the XML declaration, which must be the very first thing
    // in the document. Zero offsets and a source size equal to the frame size describe untrimmed
    // images, so the pivots apply to the full 10x10.
    std::ofstream(dir.file("hero0.plist")) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
<key>hero_body.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string>
<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{10,10}</string></dict>
<key>hero_arm.png</key><dict><key>frame</key><string>{{10,0},{10,10}}</string>
<key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{10,10}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer></dict>
</dict></plist>
)";
    std::filesystem::copy_file(std::string(QV_FIXTURES_DIR) + "/armatures/hero.ExportJson", dir.file("hero.ExportJson"));
}

} // namespace

TEST(ArmatureAtlasTest, AtlasGoesIntoTheFrameCacheAndBonesDrawTheirDisplays)
{
    // Declared before the scene, so the directory outlives it on the way out.
    qvtest::TempDir dir;
    writeAtlas(dir);
    qvtest::PixelScene scene(100, 100);
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(dir.file("hero.ExportJson")));
    EXPECT_NE(nullptr, engine::SpriteFrameCache::getInstance()->spriteFrameByName("hero_body.png"));
    EXPECT_NE(nullptr, engine::SpriteFrameCache::getInstance()->spriteFrameByName("hero_arm.png"));

    engine::Armature* armature = engine::Armature::create("hero");
    ASSERT_NE(nullptr, armature);
    armature->setPosition(engine::Point(50, 50));
    scene.scene()->addChild(armature);
    scene.render();

    // The body hangs from its pivot (0.5, 0) at (50, 90); the arm from (0.1, 0.9) at (62, 98).
    EXPECT_TRUE(near(scene.at(50, 95), Rgb{255, 0, 0}));
    // The arm's bone sits at (12, 8) from the body's (50, 90), giving (62, 98). Its image then
    // spans x 61 to 71 and y 89 to 99, so this sample is well inside.
    EXPECT_TRUE(near(scene.at(66, 93), Rgb{0, 255, 0}));
    EXPECT_TRUE(near(scene.at(50, 80), Rgb{0, 0, 0}));

    // Frame 8 of "attack" shows the arm's second display, which the atlas lacks: nothing.
    armature->getAnimation()->play("attack");
    // Each render also advances the animation by one frame.
    for (int i = 0; i < 8; ++i) {
        scene.render();
    }
    EXPECT_EQ(1, armature->getBone("arm")->getDisplayIndex());
    // The arm has moved to the right by frame 8, so the search covers everything to the scene's
    // upper right corner rather than the arm's old place.
    EXPECT_EQ(0, scene.count(60, 85, 100, 100, [](const Rgb& c) { return c[1] > 200; }));
}
