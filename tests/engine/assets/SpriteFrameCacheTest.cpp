/*
 * Exercises the path from sprite sheet files to what is drawn: property lists are read into named
 * frames, the frames refer to textures in the shared texture cache, and sprites, animations and
 * labels are built on top. The fixture writes two sheets with their lists into a temporary
 * package, and a headless engine supplies the frame steps that drain autoreleased objects and
 * advance actions. Tests reach the caches through their singletons and load the lists they need
 * themselves. Expected sizes, offsets and step counts follow from the small numbers in the sample
 * data.
 */
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/AnimationCache.h"
#include "engine/actions/Repeat.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/Image.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Sample in format 2. The second frame is rotated and trimmed, and the third entry is a string
// where a dictionary belongs, so loading has to skip it and still deliver the other two.
const char* const kFormat2 = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>walk_0.png</key>
    <dict>
      <key>frame</key><string>{{0,0},{8,8}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{8,8}</string>
    </dict>
    <key>walk_1.png</key>
    <dict>
      <key>frame</key><string>{{8,0},{6,4}}</string>
      <key>offset</key><string>{1,-2}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{10,12}</string>
    </dict>
    <key>broken.png</key>
    <string>not a frame</string>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>walk.png</string>
  </dict>
</dict>
</plist>
)";

// Sample in format 3, which uses other key names and adds aliases. Its metadata names no texture
// file, so the texture has to be derived from the name of the list.
const char* const kFormat3 = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>icon.png</key>
    <dict>
      <key>textureRect</key><string>{{0,8},{4,4}}</string>
      <key>spriteOffset</key><string>{0,0}</string>
      <key>textureRotated</key><false/>
      <key>spriteSourceSize</key><string>{4,4}</string>
      <key>aliases</key><array><string>icon_alias.png</string></array>
    </dict>
  </dict>
  <key>metadata</key>
  <dict><key>format</key><integer>3</integer></dict>
</dict>
</plist>
)";

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The members are built in declaration order, so the engine is up before the cache singleton is
// fetched, and they are destroyed in reverse, so the engine goes before the folder that holds its
// files.
class SpriteFrameCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->setPackageRoot(m_package.path());
        std::filesystem::create_directories(m_package.file("role"));
        // Both sheets are 16 by 16, large enough for every rectangle in the two lists; the tests
        // look at geometry and not at colours.
        Image sheet(16, 16);
        ASSERT_TRUE(sheet.saveToPNG(m_package.file("role/walk.png")));
        ASSERT_TRUE(sheet.saveToPNG(m_package.file("role/icons.png")));
        writeFile(m_package.file("role/walk.plist"), kFormat2);
        writeFile(m_package.file("role/icons.plist"), kFormat3);
    }

    qvtest::TempDir m_package;
    qvtest::HeadlessEngine m_engine;
    SpriteFrameCache* m_cache = SpriteFrameCache::getInstance();
};

} // namespace

TEST_F(SpriteFrameCacheTest, ReadsRotatedAndTrimmedFramesOfAPropertyList)
{
    testing::internal::CaptureStderr();
    m_cache->addSpriteFramesWithFile("role/walk.plist");
    const std::string log = testing::internal::GetCapturedStderr();
    // The entry that is no dictionary must be named in the log, while the two frames beside it
    // still load.
    EXPECT_NE(log.find("broken.png"), std::string::npos) << log;
    SpriteFrame* plain = m_cache->spriteFrameByName("walk_0.png");
    SpriteFrame* turned = m_cache->spriteFrameByName("walk_1.png");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(turned, nullptr);
    // The metadata says only walk.png, which is resolved against the folder of the list and so
    // becomes role/walk.png.
    EXPECT_EQ(plain->getTexture(), TextureCache::getInstance()->textureForKey("role/walk.png"));
    EXPECT_FALSE(plain->isRotated());
    EXPECT_TRUE(turned->isRotated());
    // The rectangle keeps the unrotated size of 6 by 4 from the file, although the frame is marked
    // as rotated.
    EXPECT_EQ(turned->getRect(), Rect(8, 0, 6, 4));
    EXPECT_EQ(turned->getOffset(), Point(1, -2));
    EXPECT_EQ(turned->getOriginalSize(), Size(10, 12));
    EXPECT_TRUE(m_cache->isSpriteFrameAvailable("walk_1.png"));

    Sprite* sprite = Sprite::createWithSpriteFrameName("walk_1.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 12));
    // The trimmed picture is centred in the original size and then moved by the offset: (10 - 6) /
    // 2 + 1 = 3 across and (12 - 4) / 2 - 2 = 2 up.
    EXPECT_EQ(sprite->getOffsetPosition(), Point(2 + 1, 4 - 2));
    EXPECT_TRUE(sprite->isFrameDisplayed(turned));

    m_cache->addSpriteFramesWithFile("role/icons.plist");
    EXPECT_NE(m_cache->spriteFrameByName("icon.png"), nullptr);
    // An alias gives the same frame object, not a copy.
    EXPECT_EQ(m_cache->spriteFrameByName("icon_alias.png"), m_cache->spriteFrameByName("icon.png"));
    EXPECT_EQ(m_cache->spriteFrameByName("icon.png")->getTexture(),
        TextureCache::getInstance()->textureForKey("role/icons.png"));
}

TEST_F(SpriteFrameCacheTest, RemovesTheFramesOfOneFileAndUnusedFrames)
{
    m_cache->addSpriteFramesWithFile("role/walk.plist");
    m_cache->addSpriteFramesWithFile("role/icons.plist");
    m_cache->removeSpriteFramesFromFile("role/walk.plist");
    EXPECT_FALSE(m_cache->isSpriteFrameAvailable("walk_0.png"));
    EXPECT_TRUE(m_cache->isSpriteFrameAvailable("icon.png"));
    // Loading it again works after the removal.
    m_cache->addSpriteFramesWithFile("role/walk.plist");
    EXPECT_TRUE(m_cache->isSpriteFrameAvailable("walk_0.png"));

    // This frame gets an extra reference and walk_1.png does not, which is the difference
    // removeUnusedSpriteFrames goes by.
    SpriteFrame* held = m_cache->spriteFrameByName("walk_0.png");
    held->retain();
    // Until the pool is drained, its pending references would make both frames look used.
    m_engine.step(); // the new frames' autoreleases are drained
    m_cache->removeUnusedSpriteFrames();
    EXPECT_TRUE(m_cache->isSpriteFrameAvailable("walk_0.png"));
    EXPECT_FALSE(m_cache->isSpriteFrameAvailable("walk_1.png"));
    // The test gives back its own reference first; the cache still holds the frame until the next
    // call clears it.
    held->release();
    m_cache->removeSpriteFrames();
    EXPECT_FALSE(m_cache->isSpriteFrameAvailable("walk_0.png"));
}

// Walks through lookups and loads that fail, expecting null or an unchanged object each time, and
// checks the log only once at the end.
TEST_F(SpriteFrameCacheTest, MissingFramesFilesAndTexturesNeverCrash)
{
    testing::internal::CaptureStderr();
    m_cache->addSpriteFramesWithFile("role/none.plist");
    writeFile(m_package.file("role/bad.plist"), "<plist><dict><key>frames</key>");
    m_cache->addSpriteFramesWithFile("role/bad.plist");
    writeFile(m_package.file("role/nosheet.plist"), kFormat2);
    // The list read next still names walk.png, so moving the sheet away leaves a valid list
    // without a texture, and no frame is registered from it.
    std::filesystem::rename(m_package.file("role/walk.png"), m_package.file("role/moved.png"));
    m_cache->addSpriteFramesWithFile("role/nosheet.plist");
    EXPECT_EQ(m_cache->spriteFrameByName("walk_0.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::create("nothing.png"), nullptr);
    EXPECT_EQ(LabelAtlas::create("12", "nothing.png", 8, 8, '0'), nullptr);
    EXPECT_EQ(LabelBMFont::create("12", "nothing.fnt"), nullptr);
    EXPECT_EQ(SpriteBatchNode::create("nothing.png", 29), nullptr);
    Sprite* sprite = Sprite::create();
    // A null frame and a null texture are both accepted and leave the sprite without a texture.
    sprite->setDisplayFrame(nullptr);
    sprite->setTexture(nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    Animation* animation = Animation::create();
    // An unknown name adds nothing to the animation, not even an empty entry.
    animation->addSpriteFrameWithName("nothing.png");
    EXPECT_TRUE(animation->getFrames().empty());
    EXPECT_EQ(AnimationCache::getInstance()->animationByName("nothing"), nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("nothing.png"), std::string::npos);
    EXPECT_NE(log.find("none.plist"), std::string::npos);
}

TEST_F(SpriteFrameCacheTest, AnimateShowsFramesByDelayLoopsAndRestoresTheOriginal)
{
    Texture2D* sheet = TextureCache::getInstance()->addImage("role/walk.png");
    ASSERT_NE(sheet, nullptr);
    std::vector<SpriteFrame*> frames;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "run_" + std::to_string(i) + ".png";
        // The frames lie side by side at x = 0, 4 and 8 in the top row, so the x of the displayed
        // rectangle tells which one is showing.
        m_cache->addSpriteFrame(SpriteFrame::create(sheet, Rect(static_cast<float>(i * 4), 0, 4, 4)), name);
    }
    Animation* animation = Animation::create();
    for (int i = 0; i < 3; ++i) {
        animation->addSpriteFrameWithName("run_" + std::to_string(i) + ".png");
    }
    animation->setDelayPerUnit(0.25f);
    animation->setLoops(2);
    animation->setRestoreOriginalFrame(true);
    AnimationCache::getInstance()->addAnimation(animation, "run");
    EXPECT_EQ(AnimationCache::getInstance()->animationByName("run"), animation);

    // The starting rectangle has y = 8 and another size, so it cannot be confused with any
    // animation frame when the restore is checked.
    Sprite* sprite = Sprite::createWithTexture(sheet, Rect(0, 8, 8, 8));
    m_engine.scene()->addChild(sprite);
    Animate* animate = Animate::create(animation);
    ASSERT_NE(animate, nullptr);
    // Three frames of 0.25 s make 0.75 s, and two loops make 1.5 s.
    EXPECT_FLOAT_EQ(animate->getDuration(), 1.5f);
    sprite->runAction(animate);
    // Frame shown after n steps of 1/30 s: a frame lasts 7.5 steps, a loop 22.5.
    const std::pair<int, int> shown[] = {{1, 0}, {7, 0}, {8, 1}, {16, 2}, {22, 2}, {23, 0}, {31, 1}, {38, 2}, {44, 2}};
    int steps = 0;
    for (const auto& [at, frame] : shown) {
        // The list holds absolute step numbers, so only the difference from the last check is run.
        m_engine.step(at - steps);
        steps = at;
        EXPECT_EQ(sprite->getTextureRect(), Rect(static_cast<float>(frame * 4), 0, 4, 4)) << at;
    }
    // This is step 45, where 45 / 30 s reaches the full 1.5 s and the action ends.
    m_engine.step();
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 8, 8, 8)); // restored after the last loop
}

TEST_F(SpriteFrameCacheTest, LabelAtlasAndBitmapFontMeasureTheirText)
{
    // At 8 by 16 per character the picture holds five cells in one row, starting with '0'.
    Image digits(40, 16);
    ASSERT_TRUE(digits.saveToPNG(m_package.file("num.png")));
    LabelAtlas* atlas = LabelAtlas::create("1024", "num.png", 8, 16, '0');
    ASSERT_NE(atlas, nullptr);
    // The width is the number of characters times the cell width: 4 * 8 = 32.
    EXPECT_EQ(atlas->getContentSize(), Size(32, 16));
    // '7' lies beyond the five cells of the picture, yet it still counts as one cell in the size.
    atlas->setString("7");
    EXPECT_EQ(atlas->getContentSize(), Size(8, 16));

    writeFile(m_package.file("role/score.fnt"),
        "info face=\"score\" size=20\n"
        "common lineHeight=24 base=20 scaleW=16 scaleH=16 pages=1\n"
        "page id=0 file=\"walk.png\"\n"
        "chars count=2\n"
        "char id=65 x=0 y=0 width=8 height=10 xoffset=1 yoffset=2 xadvance=9 page=0 chnl=0\n"
        "char id=66 x=8 y=0 width=6 height=10 xoffset=0 yoffset=2 xadvance=7 page=0 chnl=0\n"
        "kernings count=1\n"
        "kerning first=65 second=66 amount=-2\n");
    LabelBMFont* font = LabelBMFont::create("ABA?", "role/score.fnt");
    ASSERT_NE(font, nullptr);
    // The advances are 9 for A and 7 for B, with kerning of -2 between them and 9 for the second
    // A, giving 23. The '?' has no glyph in the font and adds no width.
    EXPECT_EQ(font->getContentSize(), Size(9 - 2 + 7 + 9, 24));
    font->setString("AB\nA");
    // The widest line decides the width, 9 - 2 + 7 = 14 for AB against 9 for A, and two lines of
    // 24 give the height of 48.
    EXPECT_EQ(font->getContentSize(), Size(14, 48));
}
