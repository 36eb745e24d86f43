/*
 * Plays the hero fixture's movements in a headless engine and checks which events arrive, in which
 * step, and how the bones are posed. The fixture class registers both callbacks and turns each
 * event into a line of text stamped with a step counter. Tests advance through steps(), which
 * keeps that counter in line with the engine, then compare the record whole or filtered by prefix.
 * A test that plays several movements clears the record and the counter before each, so step
 * numbers count from that play call. The movement "stand" lasts 10 frames and loops, while
 * "attack" lasts 12 and ends.
 */
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/scene/Scene.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Armature;
using engine::ArmatureDataManager;

namespace {

const std::string kHero = std::string(QV_FIXTURES_DIR) + "/armatures/hero.ExportJson";

struct Heard {
    int step;
    std::string what;

    bool operator==(const Heard& other) const { return step == other.step && what == other.what; }
};

// Lets GoogleTest print readable events when a comparison fails. It is found through the namespace
// of Heard, so the two must stay together.
std::ostream& operator<<(std::ostream& out, const Heard& heard)
{
    return out << heard.step << ":" << heard.what;
}

// An armature of the fixture in the running scene, with every event it sends recorded together
// with the step it arrived in.
class ArmatureTest : public ::testing::Test {
protected:
    // The setup is here and not in a constructor because the ASSERT macros return from the
    // function, which a constructor does not allow.
    void SetUp() override
    {
        ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(kHero));
        m_armature = Armature::create("hero");
        ASSERT_NE(nullptr, m_armature);
        m_engine.scene()->addChild(m_armature);
        m_armature->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, engine::MovementEventType type, const std::string& movement) {
                // Indexed by the event type, so the order of these words must follow the enum's
                // values.
                const char* names[] = {"start", "complete", "loop"};
                m_heard.push_back(Heard{m_step, std::string(names[type]) + " " + movement});
            });
        m_armature->getAnimation()->setFrameEventCallFunc(
            [this](engine::Bone* bone, const std::string& event, int original, int current) {
                m_heard.push_back(Heard{m_step, bone->getName() + " " + event + " " + std::to_string(original) + "/" +
                                                     std::to_string(current)});
            });
    }

    void steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Counted before the engine moves, so events of the first step are stamped 1, not 0.
            ++m_step;
            m_engine.step();
        }
    }

    std::vector<Heard> heardOf(const std::string& prefix) const
    {
        std::vector<Heard> found;
        for (const Heard& heard : m_heard) {
            // An event shorter than the prefix simply compares unequal, so no length check is
            // needed.
            if (heard.what.compare(0, prefix.size(), prefix) == 0) {
                found.push_back(heard);
            }
        }
        return found;
    }

    qvtest::HeadlessEngine m_engine;
    Armature* m_armature = nullptr;
    std::vector<Heard> m_heard;
    int m_step = 0;
};

} // namespace

TEST_F(ArmatureTest, BuildsBonesFromTheData)
{
    EXPECT_EQ(2u, m_armature->getBoneDic().size());
    engine::Bone* arm = m_armature->getBone("arm");
    ASSERT_NE(nullptr, arm);
    EXPECT_EQ(m_armature->getBone("body"), arm->getParent());
    EXPECT_EQ(engine::Point(12, 8), arm->getPosition());
    EXPECT_EQ(2, m_armature->getAnimation()->getMovementCount());
    // An unknown name gives null, and a file that is malformed or absent gives false; neither
    // throws.
    EXPECT_EQ(nullptr, Armature::create("nobody"));
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(std::string(QV_FIXTURES_DIR) + "/armatures/broken.ExportJson"));
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("absent.ExportJson"));
}

TEST_F(ArmatureTest, MovementCompletesAfterItsFramesAtTheSpeed)
{
    struct Case {
        float speed;
        int durationTween;
        int steps;
    };
    // "attack" has 12 frames; the game steps 1/30 s frames at a 1/30 s animation interval.
    const std::vector<Case> cases = {{1, -1, 12}, {0.5f, -1, 24}, {2, -1, 6}, {1, 24, 24}, {1.5f, 6, 4}};
    for (const Case& c : cases) {
        m_heard.clear();
        m_step = 0;
        m_armature->getAnimation()->setSpeedScale(c.speed);
        m_armature->getAnimation()->play("attack", -1, c.durationTween);
        // Stopping one step early proves that completion is not premature, and the five steps
        // after the end prove that it is not reported twice.
        steps(c.steps - 1);
        EXPECT_TRUE(heardOf("complete").empty()) << c.speed << " " << c.durationTween;
        EXPECT_TRUE(m_armature->getAnimation()->isPlaying());
        steps(1);
        EXPECT_EQ((std::vector<Heard>{{c.steps, "complete attack"}}), heardOf("complete")) << c.speed;
        EXPECT_EQ((std::vector<Heard>{{1, "start attack"}}), heardOf("start"));
        EXPECT_TRUE(m_armature->getAnimation()->isComplete());
        steps(5);
        EXPECT_EQ(1u, heardOf("complete").size());
    }
}

TEST_F(ArmatureTest, LoopsReportLoopCompleteAndNeverComplete)
{
    m_armature->getAnimation()->playWithIndex(0);
    steps(25);
    // The 10-frame movement wraps at steps 10 and 20. Its event on frame 5 comes round again in
    // each pass, at 5, 15 and 25, with the frame count restarted, so it reads 5/5 each time.
    EXPECT_EQ((std::vector<Heard>{{10, "loop stand"}, {20, "loop stand"}}), heardOf("loop"));
    EXPECT_TRUE(heardOf("complete").empty());
    EXPECT_EQ((std::vector<Heard>{{5, "body step 5/5"}, {15, "body step 5/5"}, {25, "body step 5/5"}}), heardOf("body step"));
    EXPECT_EQ("stand", m_armature->getAnimation()->getCurrentMovementID());

    m_heard.clear();
    m_step = 0;
    // The last argument overrides the file's own loop setting: 0 makes the looping "stand" end
    // once, and 1 further down makes "attack" loop.
    m_armature->getAnimation()->play("stand", -1, -1, 0);
    steps(12);
    EXPECT_EQ((std::vector<Heard>{{10, "complete stand"}}), heardOf("complete"));
    EXPECT_TRUE(heardOf("loop").empty());

    m_heard.clear();
    m_step = 0;
    m_armature->getAnimation()->play("attack", -1, -1, 1);
    steps(24);
    EXPECT_EQ((std::vector<Heard>{{12, "loop attack"}, {24, "loop attack"}}), heardOf("loop"));
}

TEST_F(ArmatureTest, FrameEventsArriveAtTheirFramesInOrder)
{
    m_armature->getAnimation()->play("attack");
    steps(12);
    EXPECT_EQ((std::vector<Heard>{{1, "start attack"}, {1, "arm attack_start 0/1"}, {4, "arm hit 4/4"},
                  {4, "body shake 4/4"}, {12, "arm attack_end 12/12"}, {12, "complete attack"}}),
        m_heard);

    m_heard.clear();
    m_step = 0;
    m_armature->getAnimation()->setSpeedScale(3);
    m_armature->getAnimation()->play("attack");
    // At speed 3 the four steps reach frames 3, 6, 9 and 12. The events on frame 4 are passed over
    // in step 2, so they still arrive, reported as 4/6: the frame they belong to, then the frame
    // reached. The closing frame event comes before the completion.
    steps(4);
    EXPECT_EQ((std::vector<Heard>{{1, "start attack"}, {1, "arm attack_start 0/3"}, {2, "arm hit 4/6"},
                  {2, "body shake 4/6"}, {4, "arm attack_end 12/12"}, {4, "complete attack"}}),
        m_heard);
}

TEST_F(ArmatureTest, PoseDisplaysPauseAndStop)
{
    engine::ArmatureAnimation* animation = m_armature->getAnimation();
    engine::Bone* arm = m_armature->getBone("arm");
    animation->play("attack");
    steps(2);
    // Half way from frame 0 (x 0) to frame 4 (x 10), on the bone's own x of 12.
    EXPECT_FLOAT_EQ(17, arm->getPositionX());
    EXPECT_EQ(0, arm->getDisplayIndex());
    steps(8);
    // Frame 8 holds (no tween) with the second display.
    EXPECT_FLOAT_EQ(32, arm->getPositionX());
    EXPECT_EQ(1, arm->getDisplayIndex());

    animation->pause();
    // While paused the frame stays at 10, and the two frames left after resuming bring the
    // completion.
    steps(10);
    EXPECT_EQ(10, animation->getCurrentFrameIndex());
    EXPECT_TRUE(heardOf("complete").empty());
    animation->resume();
    steps(2);
    EXPECT_EQ(1u, heardOf("complete").size());

    // The start event is sent by the first step and not by play itself, so stopping before any
    // step leaves no trace of the movement.
    animation->play("stand");
    animation->stop();
    steps(20);
    EXPECT_TRUE(heardOf("start stand").empty());
}

TEST_F(ArmatureTest, RemovingTheFileLeavesPlayingArmaturesWhole)
{
    m_armature->getAnimation()->play("stand");
    // Removal uses the same path string that the file was added under. New armatures can no longer
    // be created from it, but the existing one goes on and reports its loop at step 10.
    ArmatureDataManager::getInstance()->removeArmatureFileInfo(kHero);
    EXPECT_FALSE(ArmatureDataManager::getInstance()->hasArmatureFileInfo(kHero));
    EXPECT_EQ(nullptr, Armature::create("hero"));
    steps(10);
    EXPECT_EQ(1u, heardOf("loop").size());
}
