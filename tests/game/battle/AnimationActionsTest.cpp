/*
 * Tests the actions behind battle visuals: speed control, popping labels, sprite animation that
 * posts an event per frame, and shakes. SpeedTest wraps a recording action in VZSpeed and steps it
 * by hand. AnimateEvents loads a role from a small plist, plays its animation and gathers the
 * events through the notification center. ShakeTest caches a row of offsets and follows the node
 * until no action runs on it.
 */
#include "engine/actions/ActionInterval.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "game/battle/SharkAction.h"
#include "game/battle/VZAction.h"
#include "game/battle/VZAnimate.h"
#include "game/battle/VZDataAnimate.h"
#include "game/battle/VZSpeed.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/VZRoleData.h"
#include "game/data/battle/VZShakeData.h"
#include "engine/scene/Scene.h"
#include "game/data/hub/VZAnimateData.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/support/DataPackage.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

using battletest::Counter;

const float kFrame = 1.0f / 30;

// Records the time of every step it gets.
class Recorder : public engine::ActionInterval {
public:
    static Recorder* create(float duration) { return engine::createWithInit<Recorder>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    Recorder* clone() const override { return create(m_duration); }
    // Notes the time and still passes the step on, so that the base class keeps its own clock.
    void step(float dt) override
    {
        steps.push_back(dt);
        engine::ActionInterval::step(dt);
    }
    void update(float) override {}
    std::vector<float> steps;
};

class SpeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A duration of 100 seconds keeps the inner action from finishing within the few frames a
        // test steps.
        m_inner = Recorder::create(100);
        m_speed = VZSpeed::create(m_inner, kFrame);
        m_speed->startWithTarget(m_node);
    }
    // The steps the inner action got, as fractions of a frame.
    std::vector<float> innerFrames() const
    {
        // Dividing by the frame time makes a full-speed step 1 and a half-speed step 0.5.
        std::vector<float> frames;
        for (float dt : m_inner->steps) {
            frames.push_back(dt / kFrame);
        }
        return frames;
    }

    // Members are built in the order they are declared, so the engine exists before the node below
    // is created.
    qvtest::HeadlessEngine m_engine;
    engine::Node* m_node = engine::Node::create();
    Recorder* m_inner = nullptr;
    VZSpeed* m_speed = nullptr;
    Counter m_counter;
};

TEST_F(SpeedTest, SlowMotionEndsBeforeTheStepThatUsesItUp)
{
    m_speed->setFpsChange(m_counter.invocation());
    // An interval of two frames halves the inner steps for 0.05 seconds. The first step takes
    // 0.033 and leaves 0.017. The second would use that up, so the slow motion ends before it and
    // it passes at full speed, giving 0.5, 1, 1.
    m_speed->changeFps(2 * kFrame, 0.05f);
    for (int i = 0; i < 3; ++i) {
        m_speed->step(kFrame);
    }
    const std::vector<float> frames = innerFrames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_NEAR(frames[0], 0.5f, 1e-5);
    EXPECT_NEAR(frames[1], 1.0f, 1e-5);
    EXPECT_NEAR(frames[2], 1.0f, 1e-5);
    EXPECT_EQ(m_counter.count, 1);
    EXPECT_FLOAT_EQ(m_speed->getCurrentInterval(), kFrame);
}

TEST_F(SpeedTest, HeldFramesAreSwallowedAndTheLastOneCallsBack)
{
    m_speed->setFrameInvocation(m_counter.invocation());
    m_speed->pause(3);
    std::vector<int> callbacks;
    for (int i = 0; i < 4; ++i) {
        m_speed->step(kFrame);
        callbacks.push_back(m_counter.count);
    }
    // The three held frames never reach the inner action, and the third one calls back. The fourth
    // is the single step that gets through.
    EXPECT_EQ(callbacks, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(m_inner->steps.size(), 1u);
}

TEST_F(SpeedTest, APauseFreezesTheHoldButNotTheSlowMotionClock)
{
    m_speed->changeFps(3 * kFrame, 0.5f);
    m_speed->pause(2);
    m_speed->setISPause(true);
    for (int i = 0; i < 5; ++i) {
        m_speed->step(kFrame);
    }
    EXPECT_EQ(m_speed->getHoldFrames(), 2);
    // Five paused frames take 5/30 off the 0.5 seconds and leave about 0.333, while the hold still
    // has both its frames.
    EXPECT_NEAR(m_speed->getChangeTime(), 0.5f - 5 * kFrame, 1e-5);
    EXPECT_TRUE(m_inner->steps.empty());
    m_speed->setISPause(false);
    for (int i = 0; i < 3; ++i) {
        m_speed->step(kFrame);
    }
    ASSERT_EQ(m_inner->steps.size(), 1u);
    // Two of the three steps use up the hold. The third gets through at a third of its length,
    // because about 0.23 seconds of slow motion are left.
    EXPECT_NEAR(innerFrames()[0], 1.0f / 3, 1e-5);
}

TEST(DataAnimate, PopCurveRisesSeventyPointsAndShrinksInItsLastFrame)
{
    qvtest::HeadlessEngine engine;
    engine::Node* label = engine::Node::create();
    engine.scene()->addChild(label);
    // Starting at 10 makes the 255 expected below the action's doing.
    label->setOpacity(10);
    Counter done;
    VZDataAnimate* pop = VZDataAnimate::create();
    pop->initWith(VZDataAnimate::kTypePop, engine::Point(100, 200));
    pop->setBaseScale(1.4f);
    pop->setInvocation(done.invocation());
    EXPECT_NEAR(pop->getDuration(), 16 * kFrame, 1e-5);
    label->runAction(pop);
    struct Sample {
        int frame;
        float y;
        float scale;
    };
    // The height goes from 200 to 270. Each scale is a factor times the base scale, so frame 13
    // expects 0.9885 * 1.4, about 1.384.
    const Sample samples[] = {{1, 200, 1.4f}, {2, 225.85f, 1.4f}, {12, 270, 1.4f}, {13, 270, 0.9885f * 1.4f},
        {16, 270, 0.5094f * 1.4f}};
    int frame = 0;
    for (const Sample& sample : samples) {
        // Samples hold absolute frame numbers, so each pass steps only the difference, such as 10
        // steps from frame 2 to 12. They must stay in rising order.
        engine.step(sample.frame - frame);
        frame = sample.frame;
        EXPECT_NEAR(label->getPositionY(), sample.y, 1e-3) << "frame " << frame;
        EXPECT_NEAR(label->getScaleX(), sample.scale, 1e-4) << "frame " << frame;
        EXPECT_EQ(label->getOpacity(), 255) << "frame " << frame;
    }
    // The last sample is frame 16, the whole duration, so by now the action has called back and
    // left the node.
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(label->numberOfRunningActions(), 0u);
}

TEST(DataAnimate, OtherTypesHoldOneFrameAtTheTarget)
{
    qvtest::HeadlessEngine engine;
    VZDataAnimate* still = VZDataAnimate::create();
    still->initWith(0, engine::Point(5, 6));
    EXPECT_EQ(still->getSharkPos().size(), 1u);
    EXPECT_TRUE(still->getScalePos().empty());
    EXPECT_TRUE(still->getAlpha().empty());
}

// One animation, swing, with four frames whose pictures are named by fn. Events give a frame's
// place in this list, counted from 0.
const char* const kRoleFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>swing</key><dict>
    <key>an</key><array>
      <dict><key>fn</key><string>s0.png</string></dict>
      <dict><key>fn</key><string>s1.png</string></dict>
      <dict><key>fn</key><string>s2.png</string></dict>
      <dict><key>fn</key><string>s3.png</string></dict>
    </array>
  </dict>
</dict></plist>
)";

// One posted frame event.
struct FrameEvent {
    // These pointers serve for comparison only and hold no reference to the objects.
    engine::Ref* target;
    engine::Ref* data;
    int index;
};

class AnimateEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the role is built.
        std::ofstream(m_package.packageFile("7101Data.plist")) << kRoleFile;
        m_role = VZRoleData::create();
        m_role->initWithID("7101");
        // The fixture holds its own reference until TearDown, so the role survives any emptying of
        // the autorelease pool while the engine steps.
        m_role->retain();
        // The listener is just the key under which the callback is registered and later removed;
        // the lambda does the work. It captures the fixture, so it has to be removed before the
        // fixture goes.
        engine::NotificationCenter::getInstance()->addObserver(
            &m_listener,
            [this](engine::Ref* object) {
                engine::Dictionary* payload = static_cast<engine::Dictionary*>(object);
                m_events.push_back({payload->objectForKey(VZAnimate::kKeyTarget), payload->objectForKey(VZAnimate::kKeyData),
                    static_cast<engine::Integer*>(payload->objectForKey(VZAnimate::kKeyFrameIndex))->getValue()});
            },
            VZAnimate::kEventAnimateUpdate, nullptr);
    }
    void TearDown() override
    {
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_listener);
        m_role->release();
    }

    engine::Ref* swing() const { return m_role->getAnimations()->objectForKey("swing"); }
    std::vector<int> indices() const
    {
        std::vector<int> result;
        for (const FrameEvent& event : m_events) {
            result.push_back(event.index);
        }
        return result;
    }

    qvtest::DataPackage m_package{{}};
    qvtest::HeadlessEngine m_engine;
    VZRoleData* m_role = nullptr;
    battletest::Counter m_listener;
    std::vector<FrameEvent> m_events;
};

TEST_F(AnimateEvents, OneEventPerShownFrameNamingTheRecordsFrame)
{
    // No frame is cached for s2.png, so three pictures are shown. The events keep the numbers of
    // the file's list, 0, 1 and 3, and do not close the gap.
    battletest::cacheFrames("7101_role.png", {"7101_role/s0.png", "7101_role/s1.png", "7101_role/s3.png"});
    VZAction* action = VZAction::create();
    action->initWithAnimata(static_cast<VZAnimateData*>(swing()), VZAction::kModeRole);
    engine::Sprite* sprite = engine::Sprite::create();
    m_engine.scene()->addChild(sprite);
    sprite->runAction(action->getActionWithCallBack(nullptr));
    std::vector<size_t> perStep;
    for (int i = 0; i < 4; ++i) {
        m_engine.step();
        perStep.push_back(m_events.size());
    }
    // The first three steps post one event each. The fourth adds none, because this animation does
    // not loop.
    EXPECT_EQ(perStep, (std::vector<size_t>{1, 2, 3, 3}));
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 3}));
    for (const FrameEvent& event : m_events) {
        EXPECT_EQ(event.target, sprite);
        EXPECT_EQ(event.data, swing());
    }
}

TEST_F(AnimateEvents, ALongStepShowsEveryFrameItPassesAndALoopStartsAgain)
{
    battletest::cacheFrames("7101_role.png",
        {"7101_role/s0.png", "7101_role/s1.png", "7101_role/s2.png", "7101_role/s3.png"});
    VZAction* action = VZAction::create();
    action->initWithAnimata(static_cast<VZAnimateData*>(swing()), VZAction::kModeRole);
    engine::Sprite* sprite = engine::Sprite::create();
    // Started and stepped by hand, not by the engine, so that one step can span several frames.
    // The true asks for a loop.
    VZSpeed* play = action->getActionWithCallBack(nullptr, true);
    play->startWithTarget(sprite);
    play->step(3 * kFrame);
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2}));
    play->step(2 * kFrame);
    // Two more frames give the last one, 3, and then 0 of the next round.
    EXPECT_EQ(indices(), (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST_F(AnimateEvents, AnAnimationWithoutFramesPostsNothingAndEndsAtOnce)
{
    VZAction* action = VZAction::create();
    action->initWithAnimata(static_cast<VZAnimateData*>(swing()), VZAction::kModeRole);
    engine::Sprite* sprite = engine::Sprite::create();
    VZSpeed* play = action->getActionWithCallBack(nullptr);
    // This test caches no pictures, so the animation is empty. It must still end on its first
    // step, or whatever waits for its end would wait for good.
    play->startWithTarget(sprite);
    play->step(kFrame);
    EXPECT_TRUE(m_events.empty());
    EXPECT_TRUE(play->isDone());
}

class ShakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VZShakeData* row = VZShakeData::create();
        row->setType("9");
        // Eight offsets, x and y parted by a comma and each closed by a bar. The shake uses one
        // per step.
        row->setMove("1,0|2,0|3,0|4,0|5,0|6,0|7,0|8,1|");
        DataCacheManager::shareManager()->getDicShakeCache()->setObject(row, "9");
        m_engine.scene()->addChild(m_node);
    }
    // Engine steps until the shake wrapped like the map's is done.
    int runShake(int level, float modulus, float fps, float seconds)
    {
        SharkAction* shake = SharkAction::create();
        shake->initWith(level, engine::Point(10, 20), modulus);
        shake->setInvocation(m_done.invocation());
        VZSpeed* speed = VZSpeed::create(shake, kFrame);
        speed->changeFps(1.0f / fps, seconds);
        m_node->runAction(speed);
        int steps = 0;
        // The cap of 100 ends the loop if the shake never does, and the caller's check of the step
        // count then fails.
        while (m_node->numberOfRunningActions() > 0 && steps < 100) {
            m_engine.step();
            ++steps;
            m_path.push_back(m_node->getPosition());
        }
        return steps;
    }

    qvtest::DataPackage m_package{{}};
    qvtest::HeadlessEngine m_engine;
    engine::Node* m_node = engine::Node::create();
    Counter m_done;
    std::vector<engine::Point> m_path;
};

TEST_F(ShakeTest, EightOffsetsLastEightStepsWhateverTheFrameRate)
{
    // At 2 fps VZSpeed passes on only a fifteenth of each frame's time, yet the shake still lasts
    // eight steps. Its length therefore depends on the number of steps and not on time.
    for (float fps : {30.0f, 10.0f, 2.0f}) {
        // runShake only appends to the path, so it is emptied here to make front and back belong
        // to this run.
        m_path.clear();
        EXPECT_EQ(runShake(9, 0.5f, fps, 3.0f), 8) << fps;
        // Positions are the origin plus offset times modulus: 10 + 1 * 0.5 = 10.5 at first, and
        // for the last offset 10 + 8 * 0.5 = 14 and 20 + 1 * 0.5 = 20.5.
        EXPECT_EQ(m_path.front(), engine::Point(10.5f, 20)) << fps;
        EXPECT_EQ(m_path.back(), engine::Point(14, 20.5f)) << fps;
    }
    EXPECT_EQ(m_done.count, 3);
}

TEST_F(ShakeTest, ZeroModulusKeepsTheLengthButNotTheMovement)
{
    EXPECT_EQ(runShake(9, 0, 30, 0), 8);
    for (const engine::Point& at : m_path) {
        EXPECT_EQ(at, engine::Point(10, 20));
    }
}

TEST_F(ShakeTest, ALevelWithoutARowShakesOnceByNothing)
{
    // The cache has no row 77. The shake then takes one step at its origin and still calls back,
    // so a caller waiting for it can go on.
    EXPECT_EQ(runShake(77, 1, 30, 0), 1);
    EXPECT_EQ(m_path.front(), engine::Point(10, 20));
    EXPECT_EQ(m_done.count, 1);
}

} // namespace
