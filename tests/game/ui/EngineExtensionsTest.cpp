/*
 * Tests small additions to the engine: a label action that counts, touch layers that log, a group
 * that can claim stray touches, live-object counts and armature loading. Each test builds its
 * HeadlessEngine first, because the dispatcher, texture cache and armature manager are then
 * reached through singletons. Time moves in steps of 1/30 s, so durations turn into frame counts.
 * Expected log lines are read by capturing stderr around the calls that write them, and the
 * capture must be closed before the text can be searched.
 */
#include "game/common/VZLeakUtils.h"
#include "game/ui/animation/ArmatureDataExt.h"
#include "game/ui/animation/LabelChange.h"
#include "game/ui/widgets/LayerEx.h"
#include "game/ui/widgets/LayerMultiplexEx.h"
#include "game/ui/widgets/TouchGroupEx.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDelegate.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

engine::TouchDispatcher* dispatcher()
{
    return engine::Director::getInstance()->getTouchDispatcher();
}

// Takes what the layers before it let through.
class Below : public engine::TouchDelegate {
public:
    bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override
    {
        // Returning true claims the touch; the count shows how many touches got this far.
        ++began;
        return true;
    }
    int began = 0;
};

// Text after each frame, for frames 1..frames.
std::vector<std::string> textsPerFrame(qvtest::HeadlessEngine& engine, engine::ui::Label* label, int frames)
{
    std::vector<std::string> texts;
    for (int i = 0; i < frames; ++i) {
        // Stepping comes before reading, so texts[k - 1] is the text after frame k; the text
        // before the first frame is not in the list.
        engine.step();
        texts.push_back(label->getStringValue());
    }
    return texts;
}

} // namespace

// Ten units in one second make 0.1 s, or three frames, for each number. The count is cut down to a
// whole number, not rounded: frame 14 is at 0.467 s, which gives 4.67 and shows 4.
TEST(LabelChangeTest, CountsUpAtFixedTimes)
{
    qvtest::HeadlessEngine engine;
    auto* label = engine::ui::Label::create();
    label->setText("old");
    engine.scene()->addChild(label);

    label->runAction(LabelChange::create(1.0f, 0, 10));
    // The start value replaces "old" as soon as the action is run, before a frame has passed.
    EXPECT_EQ("0", label->getStringValue());
    // The action lasts 30 frames; the 31st shows that the end value stays.
    const std::vector<std::string> texts = textsPerFrame(engine, label, 31);

    // Frame k is at k/30 s: the number shown is whole tenths of a second.
    struct Case {
        int frame;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{1, "0"}, {2, "0"}, {3, "1"}, {14, "4"}, {15, "5"}, {29, "9"}, {30, "10"}, {31, "10"}}) {
        EXPECT_EQ(c.text, texts[c.frame - 1]) << "frame " << c.frame;
    }
}

// Half a second for ten units is 0.05 s a unit. Frame 3, at 0.1 s, is therefore two units along: 8
// on the way down and 2 on the way back up.
TEST(LabelChangeTest, CountsDownAndItsReverseCountsUp)
{
    qvtest::HeadlessEngine engine;
    auto* label = engine::ui::Label::create();
    engine.scene()->addChild(label);
    LabelChange* down = LabelChange::create(0.5f, 10, 0);
    // The test's own reference keeps the action alive after the label has finished with it, since
    // reverse() and clone() are called on it later. The release at the end pairs with this.
    down->retain();

    label->runAction(down);
    EXPECT_EQ("10", label->getStringValue());
    std::vector<std::string> texts = textsPerFrame(engine, label, 15);
    EXPECT_EQ("8", texts[2]);
    EXPECT_EQ("0", texts[14]);

    label->runAction(down->reverse());
    EXPECT_EQ("0", label->getStringValue());
    texts = textsPerFrame(engine, label, 15);
    EXPECT_EQ("2", texts[2]);
    EXPECT_EQ("10", texts[14]);

    // Cloned after the original has run out, so this also shows that a copy begins again at 10 and
    // takes over no progress.
    LabelChange* copy = down->clone();
    EXPECT_FLOAT_EQ(0.5f, copy->getDuration());
    label->runAction(copy);
    EXPECT_EQ("10", label->getStringValue());
    down->release();
}

// The target has no label text to change. The action lasts six frames, so after ten it must have
// ended normally, with the title untouched.
TEST(LabelChangeTest, LeavesOtherTargetsAlone)
{
    qvtest::HeadlessEngine engine;
    auto* button = engine::ui::Button::create();
    button->setTitleText("keep");
    engine.scene()->addChild(button);

    button->runAction(LabelChange::create(0.2f, 0, 10));
    engine.step(10);

    EXPECT_EQ("keep", button->getTitleText());
    EXPECT_EQ(0u, button->numberOfRunningActions());
}

TEST(TouchGroupExTest, ForceClaimTakesTouchesOutsideEveryWidget)
{
    qvtest::HeadlessEngine engine;
    Below below;
    // Lower priorities are asked first. The groups log priority 0, so at 100 this delegate sees a
    // touch after them, and only if they let it through.
    dispatcher()->addTargetedDelegate(&below, 100, true);
    TouchGroupEx* plain = TouchGroupEx::create("plain", false, false);
    engine.scene()->addChild(plain);

    dispatcher()->touchBegan(1, engine::Point(10, 10));
    dispatcher()->touchEnded(1, engine::Point(10, 10));
    EXPECT_EQ(1, below.began);

    TouchGroupEx* claiming = TouchGroupEx::create("claiming", true, true);
    // The first group stays in the scene, so the claim of the new one is the sole difference
    // between the two touches.
    engine.scene()->addChild(claiming);
    testing::internal::CaptureStderr();
    dispatcher()->touchBegan(2, engine::Point(10, 10));
    dispatcher()->touchEnded(2, engine::Point(10, 10));
    const std::string log = testing::internal::GetCapturedStderr();

    // Still 1 from the first touch: the second was taken before it got here.
    EXPECT_EQ(1, below.began);
    EXPECT_NE(std::string::npos, log.find("TouchGroupEx - ccTouchBegan(0) claiming true"));
    EXPECT_NE(std::string::npos, log.find("TouchGroupEx - ccTouchEnded(0) claiming"));
    EXPECT_EQ("claiming", claiming->getUIName());
    // The dispatcher holds a plain pointer to this local, which is destroyed before the engine is,
    // so it has to be taken out first.
    dispatcher()->removeDelegate(&below);
}

// The number in brackets in the log is the touch priority, here 5. Both layers share it and both
// must log the same touch, so the one asked first may not keep it from the other.
TEST(LayerExTest, LogsTouchPhasesWithPriorityAndName)
{
    qvtest::HeadlessEngine engine;
    LayerEx* quiet = LayerEx::create("quiet", false);
    LayerEx* layer = LayerEx::create("tabs", true);
    LayerMultiplexEx* multiplex = LayerMultiplexEx::createWithLayer(quiet, "host", true);
    for (engine::Layer* each : std::vector<engine::Layer*>{layer, multiplex}) {
        each->setTouchEnabled(true);
        each->setTouchPriority(5);
        engine.scene()->addChild(each);
    }
    EXPECT_EQ(quiet, multiplex->getLayer(0));
    EXPECT_EQ(quiet, multiplex->getChildren().front());

    testing::internal::CaptureStderr();
    dispatcher()->touchBegan(1, engine::Point(10, 10));
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_NE(std::string::npos, log.find("LayerEx - ccTouchBegan(5) tabs"));
    EXPECT_NE(std::string::npos, log.find("LayerMultiplexEx - ccTouchBegan(5) host"));
    // The inner layer was created with false and its touches were not enabled, so its name must
    // not turn up although it is shown inside the multiplex.
    EXPECT_EQ(std::string::npos, log.find("quiet"));
}

TEST(EngineExtensionsTest, CountThemselvesWhileAlive)
{
    qvtest::HeadlessEngine engine;
    LayerEx* layer = LayerEx::create("a", false);
    layer->retain();
    EXPECT_EQ(1, VZLeakUtils::share()->getCount("LayerEx"));
    layer->release();
    // release() gives back the test's reference; the one create() left to the autorelease pool
    // goes when the frame ends. Without this step the count would still be 1.
    engine.step();
    EXPECT_EQ(0, VZLeakUtils::share()->getCount("LayerEx"));
}

TEST(ArmatureDataExtTest, LoadsAfreshAndUnloadsDataAndTexture)
{
    qvtest::HeadlessEngine engine;
    const std::string data = std::string(QV_FIXTURES_DIR) + "/armatures/hero.ExportJson";
    const std::string texture = std::string(QV_FIXTURES_DIR) + "/images/orange16x8.jpg";
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // Puts the texture in the cache beforehand, so that finding it gone after unload() proves
    // something.
    ASSERT_NE(nullptr, engine::TextureCache::getInstance()->addImage(texture));

    auto* withTexture = new ArmatureDataExt(data, "hero", texture);
    EXPECT_EQ(1, VZLeakUtils::share()->getCount("ArmatureDataExt"));
    engine::Armature* armature = withTexture->load();
    ASSERT_NE(nullptr, armature);
    EXPECT_TRUE(armatures->hasArmatureFileInfo(data));
    // Loading again while the data is already registered must also give an armature.
    ASSERT_NE(nullptr, withTexture->load());

    testing::internal::CaptureStderr();
    withTexture->unload();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(armatures->hasArmatureFileInfo(data));
    EXPECT_EQ(nullptr, engine::TextureCache::getInstance()->textureForKey(texture));
    EXPECT_NE(std::string::npos, log.find("ArmatureDataExt::unload " + texture));
    delete withTexture;
    EXPECT_EQ(0, VZLeakUtils::share()->getCount("ArmatureDataExt"));

    // Without a texture path, unload() drops the armature data but leaves textures alone. The
    // picture is added again below because the first unload removed it.
    ArmatureDataExt onlyData(data, "hero", "");
    EXPECT_EQ(nullptr, ArmatureDataExt(data, "nobody", "").load());
    onlyData.load();
    engine::TextureCache::getInstance()->addImage(texture);
    onlyData.unload();
    EXPECT_FALSE(armatures->hasArmatureFileInfo(data));
    EXPECT_NE(nullptr, engine::TextureCache::getInstance()->textureForKey(texture));
}
