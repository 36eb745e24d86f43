/*
 * Exercises the node helpers at three depths: plain geometry, sprites, labels and buttons built
 * from the real package, and armature files written to a temporary folder. The package fixture
 * points the file lookup at the package before it loads a sprite atlas, so the tests can ask for
 * images by name. Frames, textures, armatures and shaders live in caches shared by the process, so
 * several tests first assert what the cache holds, then act, then look again. A writable temporary
 * folder receives the screenshot and the generated files.
 */
#include "engine/actions/Animation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/ShaderCache.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace {

TEST(NodeUtils, IntersectionIsNegativeWithoutOverlap)
{
    // The result runs from the larger left edge to the smaller right edge: 5 to 10 gives width 5,
    // and 2 to 6 gives height 4.
    const engine::Rect overlap = getIntersectsRect(engine::Rect(0, 0, 10, 10), engine::Rect(5, 2, 10, 4));
    EXPECT_EQ(overlap, engine::Rect(5, 2, 5, 4));
    // The same sum on separate rectangles takes 20 as left edge and 10 as right edge, so the width
    // is -10. Callers have to test the sign of the size to know whether there is an overlap.
    const engine::Rect apart = getIntersectsRect(engine::Rect(0, 0, 10, 10), engine::Rect(20, 0, 5, 5));
    EXPECT_EQ(apart.origin.x, 20);
    EXPECT_EQ(apart.size.width, -10);
}

TEST(NodeUtils, AngleByQuadrant)
{
    const engine::Point origin(0, 0);
    // The angle is measured from straight up, positive to the right and negative to the left, so
    // down and right is 135 rather than -45.
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(1, 1)), 45);
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(-1, 1)), -45);
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(1, -1)), 135);
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(-1, -1)), -135);
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(0, 5)), 0);
    EXPECT_FLOAT_EQ(getAngle(origin, engine::Point(5, 0)), 0);
}

TEST(NodeUtils, ScaleToSize)
{
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(100, 50));
    // The sides ask for factors 50/100 = 0.5 and 50/50 = 1. With true, both axes take 0.5, which
    // keeps the proportions and stays inside the target.
    setScaleWithSize(node, engine::Size(50, 50), true);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
    // With false each axis gets its own factor: 0.5 across and 100/50 = 2 up. They come from the
    // content size, so the scale set just before has no influence.
    setScaleWithSize(node, engine::Size(50, 100), false);
    EXPECT_FLOAT_EQ(node->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 2.0f);
    // These plain tests have no fixture to clean up after them, so the node is released here.
    engine::AutoreleasePool::getInstance()->clear();
}

// Gives a test the real package, a temporary writable folder and the frames of the item atlas.
class PackagedNodes : public testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setPackageRoot(QV_PACKAGE_DIR);
        files->setWritablePath(m_dir.path());
        // The atlas name is relative, so the package root must be set before this call can find
        // it.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("items.plist");
    }
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

    qvtest::TempDir m_dir;
};

TEST_F(PackagedNodes, SpritesFromFrameThenFileThenFallback)
{
    engine::Sprite* fromFrame = createSpriteByFileName("icon_coin.png");
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_EQ(fromFrame->getContentSize(), engine::Size(48, 48));
    // No frame has this name, so the image is read as a file from the package.
    engine::Sprite* fromFile = createSpriteByFileName("num_loading.png");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), engine::Size(150, 19)); // ten digits of 15x19
    engine::Sprite* fallback = createSpriteByFileName("no_such_image.png");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->getContentSize(), engine::Size(57, 57));

    EXPECT_NE(createScale9spriteByFileName("icon_coin.png"), nullptr);
    engine::Scale9Sprite* fallback9 = createScale9spriteByFileName("no_such_image.png");
    ASSERT_NE(fallback9, nullptr);
    EXPECT_EQ(fallback9->getContentSize(), engine::Size(57, 57));
}

TEST_F(PackagedNodes, AnimationTakesTheFramesTheCacheHas)
{
    engine::Animation* animation = createAnimation("none_%d.png", 2, 10, 1);
    ASSERT_NE(animation, nullptr);
    // Frames missing from the cache are skipped, and even with none left an empty animation is
    // returned, not null.
    EXPECT_TRUE(animation->getFrames().empty());
    engine::SpriteFrame* coin = engine::SpriteFrameCache::getInstance()->spriteFrameByName("icon_coin.png");
    // Registers the coin's frame under two further names, so the test needs no walking images of
    // its own.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(coin, "walk_1.png");
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(coin, "walk_2.png");
    animation = createAnimation("walk_%d.png", 3, 10, 1);
    // Three frames are asked for and two exist, so the animation gets two. The delay of 0.1 is one
    // tenth for the argument 10 and does not depend on how many frames were found.
    EXPECT_EQ(animation->getFrames().size(), 2u);
    EXPECT_FLOAT_EQ(animation->getDelayPerUnit(), 0.1f);
}

TEST_F(PackagedNodes, LabelWidthSumsPiecesOfTwentyCharacters)
{
    EXPECT_EQ(getLabStringWidth("", "Arial", 20), engine::Size(0, 0));
    // Two-byte and four-byte characters: the pieces end on character boundaries.
    const std::string text = std::string(18, 'a') + "\xc3\xa9\xc3\xa9\xf0\x9f\x98\x80" + "bcd";
    // The first piece is 18 letters plus two accented ones: 20 characters but 22 bytes. Cutting
    // after 20 bytes would lose the second accented letter.
    const float first = engine::LabelTTF::create(std::string(18, 'a') + "\xc3\xa9\xc3\xa9", "Arial", 20)
                            ->getContentSize().width;
    // The literal is split before "bcd" because b, c and d are hex digits and would be read as
    // part of the escape.
    const engine::Size second = engine::LabelTTF::create("\xf0\x9f\x98\x80" "bcd", "Arial", 20)->getContentSize();
    const engine::Size measured = getLabStringWidth(text, "Arial", 20);
    // The running sum loses its fraction after each piece. Widths of 100.7 and 20.6 would give 100
    // + 20.6, cut to 120, where a single cut at the end would give 121. The height is that of the
    // last piece.
    EXPECT_EQ(measured.width, std::trunc(std::trunc(first) + second.width));
    EXPECT_EQ(measured.height, std::trunc(second.height));
    EXPECT_GT(measured.width, 0);
}

TEST_F(PackagedNodes, LineButtonIsUnderlinedInItsColour)
{
    const engine::Color3B gold(255, 200, 0);
    engine::ControlButton* button = createLineButton("More games", "Arial", 22, gold);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(engine::ControlStateNormal), "More games");
    EXPECT_EQ(button->getTitleColorForState(engine::ControlStateNormal), gold);
    engine::LayerColor* line = nullptr;
    // The button has other children too, so the underline is found by its class.
    for (engine::Node* child : button->getChildren()) {
        if (auto* layer = dynamic_cast<engine::LayerColor*>(child)) {
            line = layer;
        }
    }
    ASSERT_NE(line, nullptr);
    // The underline is as wide as the button and 2 high, and it lies along the bottom edge.
    EXPECT_EQ(line->getContentSize(), engine::Size(button->getContentSize().width, 2));
    EXPECT_GT(line->getContentSize().width, 0);
    EXPECT_EQ(line->getPosition(), engine::Point(0, 0));
}

// Adds a temporary armature to the package setup, so that a test can choose the atlas list inside
// the armature file.
class ArmatureFiles : public PackagedNodes {
protected:
    // The fixture armature beside its atlas "hero0", made of the package's role atlas.
    std::string writeArmature(const std::string& atlasList)
    {
        namespace fs = std::filesystem;
        const std::string package = QV_PACKAGE_DIR;
        // Only the file names change: the frames listed inside the plist are still called
        // "click_role_...", which is why the tests look for those names.
        fs::copy_file(package + "/click_role.plist", m_dir.file("hero0.plist"));
        fs::copy_file(package + "/click_role.png", m_dir.file("hero0.png"));
        std::ifstream in(std::string(QV_FIXTURES_DIR) + "/armatures/hero.ExportJson");
        std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string marker = "[\"hero0.plist\"]";
        // The marker must occur in the fixture exactly as written. If it did not, find would
        // return npos and replace would throw std::out_of_range.
        json.replace(json.find(marker), marker.size(), atlasList);
        std::ofstream(m_dir.file("hero.ExportJson")) << json;
        return m_dir.file("hero.ExportJson");
    }
};

TEST_F(ArmatureFiles, RemovingUnloadsFramesTexturesAndData)
{
    const std::string file = writeArmature("[\"hero0.plist\"]");
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    ASSERT_TRUE(armatures->addArmatureFileInfo(file));
    // Checked before the removal, because a frame that had never been loaded would make the later
    // checks pass without proving anything.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFrameAvailable("click_role_0.png"));
    ASSERT_NE(engine::TextureCache::getInstance()->textureForKey(m_dir.file("hero0.png")), nullptr);

    // One call with the armature's path has to undo three things: the armature data, the frames of
    // its atlas and the atlas texture, which is cached under its full path.
    removeAllArmatureRes(file);
    EXPECT_FALSE(armatures->hasArmatureFileInfo(file));
    EXPECT_FALSE(engine::SpriteFrameCache::getInstance()->isSpriteFrameAvailable("click_role_0.png"));
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey(m_dir.file("hero0.png")), nullptr);
}

TEST_F(ArmatureFiles, AtlasEntryThatIsNoTextStopsTheRemoval)
{
    // The number stands before the real atlas name. Loading copes with it, but the removal gives
    // up on reaching it, so neither the atlas after it nor the armature data is unloaded.
    const std::string file = writeArmature("[7, \"hero0.plist\"]");
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    ASSERT_TRUE(armatures->addArmatureFileInfo(file));
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFrameAvailable("click_role_0.png"));
    removeAllArmatureRes(file);
    EXPECT_TRUE(armatures->hasArmatureFileInfo(file));
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFrameAvailable("click_role_0.png"));
}

TEST_F(PackagedNodes, ScreenShotOfTheRunningScene)
{
    // The engine's size is also the expected size of the picture. Its two sides differ, so swapped
    // width and height would be noticed.
    qvtest::HeadlessEngine engine(engine::Size(64, 32));
    engine.scene()->addChild(engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 64, 32));
    // The bare name is placed in the writable folder, which the fixture set to the temporary one.
    ASSERT_TRUE(SaveScreenShot("shot.png"));
    std::ifstream png(m_dir.file("shot.png"), std::ios::binary);
    // 24 bytes reach just past the sizes in a PNG file: 8 of signature, 4 of chunk length, 4 of
    // chunk type, then 4 each for width and height.
    char header[24];
    ASSERT_TRUE(png.read(header, sizeof(header)));
    EXPECT_EQ(std::string(header + 1, 3), "PNG");
    // Where char is signed, a byte of 128 or more would turn into a negative int and spoil the
    // combined number, hence the cast.
    const auto byteAt = [&header](int i) { return static_cast<unsigned char>(header[i]); };
    // PNG stores numbers with the highest byte first, so a width of 64 is stored as 0, 0, 0, 64.
    EXPECT_EQ(byteAt(16) << 24 | byteAt(17) << 16 | byteAt(18) << 8 | byteAt(19), 64);
    EXPECT_EQ(byteAt(20) << 24 | byteAt(21) << 16 | byteAt(22) << 8 | byteAt(23), 32);
}

TEST_F(PackagedNodes, DarkShaderNeedsItsFragmentFile)
{
    // Must run before the file is written: with no "dark.fsh" to be found, loading fails and
    // leaves no program under the key.
    EXPECT_FALSE(loadCustomShaders(0));
    EXPECT_EQ(engine::ShaderCache::getInstance()->programForKey("ShaderCustomActorDark"), nullptr);
    std::ofstream(m_dir.file("dark.fsh")) << "void main() {}";
    // The shader is looked up through the search paths, so its folder has to be added before the
    // second attempt.
    engine::FileUtils::getInstance()->addSearchPath(m_dir.path());
    EXPECT_TRUE(loadCustomShaders(0));
    EXPECT_NE(engine::ShaderCache::getInstance()->programForKey("ShaderCustomActorDark"), nullptr);
}

} // namespace
