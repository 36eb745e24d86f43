/*
 * Plays key-frame animations read from text files on a sprite, and checks where the sprite is
 * after a given number of frames. FrameAction is filled by initData with a file and an entry name,
 * and runActions then starts its tracks on a node, optionally mirrored or with the node removed at
 * the end. Steps are 1/30 s, so a key-frame distance of 10 at 0.1 s per frame takes 30 steps.
 * RepeatDuration is tested on the same fixture.
 */
#include "game/ui/animation/FrameAction.h"
#include "game/ui/animation/RepeatDuration.h"

#include "engine/actions/MoveBy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFile = std::string(QV_FIXTURES_DIR) + "/frames/actions.txt";

std::string fixture(const std::string& name)
{
    return std::string(QV_FIXTURES_DIR) + "/frames/" + name;
}

// Gives each test a fresh engine and a sprite at (5, 5), a place the tracks checked here don't
// use, so a node that was left alone can be told from one that was moved.
class FrameActionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_node = engine::Sprite::create();
        m_node->setPosition(5, 5);
        m_engine.scene()->addChild(m_node);
    }

    // Reads the node itself, so a test that expects removal must retain the node first.
    bool attached() const { return m_node->getParent() != nullptr; }

    qvtest::HeadlessEngine m_engine;
    engine::Sprite* m_node = nullptr;
};

} // namespace

TEST_F(FrameActionTest, PlaysTracksInParallelWithTheirDurationsAndRemovesAtTheEnd)
{
    FrameAction action;
    ASSERT_TRUE(action.initData(kFile, "bubble"));
    EXPECT_EQ(3, action.frameCount());
    EXPECT_FLOAT_EQ(0.1f, action.getFrameTime());

    // Removal drops the scene's reference, while the rotation is still read afterwards.
    m_node->retain();
    action.runActions(m_node, false, true);
    // The first key frame at once.
    EXPECT_FLOAT_EQ(100, m_node->getPositionX());
    // The tracks at 0.5 s: x runs from 100 to 300 in 1 s and is at 200, scale runs from 1 to 3 in
    // 1 s and is at 2, and rotation runs from 0 to 90 in 2 s and is at 22.5.
    EXPECT_FLOAT_EQ(200, m_node->getPositionY());

    m_engine.step(15);
    // move: 1 s from frame 0 to 10; scale starts its 1 s step at time 0 although its first key is frame 10.
    EXPECT_NEAR(200, m_node->getPositionX(), 0.5);
    EXPECT_NEAR(2, m_node->getScale(), 0.01);
    EXPECT_NEAR(22.5, m_node->getRotation(), 0.5);
    m_engine.step(15);
    EXPECT_NEAR(300, m_node->getPositionX(), 0.01);
    EXPECT_NEAR(3, m_node->getScale(), 0.01);
    EXPECT_NEAR(45, m_node->getRotation(), 0.5);

    // rotate is the longest track: 2 s.
    m_engine.step(28);
    // 58 frames are 1.93 s, just short of the 2 s track, so the node must not go when the shorter
    // tracks end.
    EXPECT_TRUE(attached());
    EXPECT_TRUE(m_engine.stepUntil([this] { return !attached(); }, 3));
    EXPECT_NEAR(90, m_node->getRotation(), 0.01);
    m_node->release();
}

// A y of 200 becomes 640 - 200 = 440, while x keeps its values. The 71 frames run past the 2 s
// track, and with false as last argument the node stays in the scene.
TEST_F(FrameActionTest, FlipMirrorsOnlyYAbout640)
{
    FrameAction action;
    ASSERT_TRUE(action.initData(kFile, "bubble"));

    action.runActions(m_node, true, false);
    EXPECT_FLOAT_EQ(100, m_node->getPositionX());
    EXPECT_FLOAT_EQ(440, m_node->getPositionY());
    m_engine.step(31);
    EXPECT_FLOAT_EQ(300, m_node->getPositionX());
    EXPECT_FLOAT_EQ(440, m_node->getPositionY());
    m_engine.step(40);
    EXPECT_TRUE(attached());
}

// With one key frame there is nothing to move between: the values are set at once and the removal
// follows within two frames.
TEST_F(FrameActionTest, OneKeyFrameSnapsAndIsRemovedAtOnce)
{
    FrameAction action;
    ASSERT_TRUE(action.initData(kFile, "single"));
    m_node->retain();

    action.runActions(m_node, false, true);
    EXPECT_FLOAT_EQ(50, m_node->getPositionX());
    EXPECT_FLOAT_EQ(60, m_node->getPositionY());
    EXPECT_FLOAT_EQ(30, m_node->getRotation());
    EXPECT_FLOAT_EQ(0.5f, m_node->getScale());
    m_engine.step(2);
    EXPECT_FALSE(attached());
    m_node->release();
}

TEST_F(FrameActionTest, FirstEntryOfANameWinsAndFramesAreFoundByPositionAndNumber)
{
    FrameAction action;
    ASSERT_TRUE(action.initData(kFile, "bubble"));
    EXPECT_EQ("bubble", action.getUIName());

    FrameData frame;
    // frameData looks for the frame number, indexData for the place in the list. Number 10 is the
    // second key frame, place 2 holds number 20, and place 3 is past the end of three.
    ASSERT_TRUE(action.frameData(10, frame));
    EXPECT_EQ("300,200", frame.actionData("move"));
    EXPECT_EQ("1", frame.actionData("scale"));
    // A track without a key on this frame and a track name that is unknown both give an empty
    // text.
    EXPECT_EQ("", frame.actionData("rotate"));
    EXPECT_EQ("", frame.actionData("colour"));
    EXPECT_FALSE(action.frameData(7, frame));
    ASSERT_TRUE(action.indexData(2, frame));
    EXPECT_EQ(20, frame.getFrame());
    EXPECT_FALSE(action.indexData(3, frame));
    EXPECT_EQ(2u, action.frameAction("scale").size());
    EXPECT_EQ(2u, action.frameAction("rotate").size());
    EXPECT_FALSE(frame.attachNode(nullptr, false));
}

// The parse error is expected just where a file was read but its contents are unusable. A file
// that isn't there, or a sound file without a usable entry of that name, fails without that line.
TEST_F(FrameActionTest, BadFilesFailAndLeaveTheNodeAlone)
{
    struct Case {
        std::string file;
        std::string name;
        bool parseLine;
    };
    const Case cases[] = {
        {fixture("missing.txt"), "bubble", false},
        {fixture("broken.txt"), "bubble", true},
        {fixture("no_rate.txt"), "bubble", true},
        {fixture("zero_rate.txt"), "bubble", true},
        {kFile, "nobody", false},
        {kFile, "empty", false},
    };
    for (const Case& c : cases) {
        FrameAction action;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(action.initData(c.file, c.name)) << c.file << " " << c.name;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(c.parseLine, log.find("GetParseError(" + c.file + ")") != std::string::npos) << c.file;
        // Run after a failed initData and with removal asked for: it must do nothing, which the
        // checks after the loop confirm by the node's place and parent.
        action.runActions(m_node, false, true);
    }
    m_engine.step(5);
    EXPECT_TRUE(attached());
    EXPECT_FLOAT_EQ(5, m_node->getPositionX());
}

TEST_F(FrameActionTest, RepeatDurationPlaysItsInnerActionOverAndOver)
{
    RepeatDuration* repeat = RepeatDuration::create(1.0f, engine::MoveBy::create(0.4f, engine::Point(10, 0)));
    EXPECT_FLOAT_EQ(1.0f, repeat->clone()->getDuration());
    m_node->runAction(repeat);

    // The inner move restarts from its start every 0.4 s.
    m_engine.step(6);
    // The move adds 10 in 0.4 s, starting at 5. After 6 frames, half of it is done: 5 + 5 = 10.
    // After 15 frames, at 0.5 s, the second round is 0.1 s old: 5 + 2.5 = 7.5.
    EXPECT_NEAR(10, m_node->getPositionX(), 0.01);
    m_engine.step(9);
    EXPECT_NEAR(7.5, m_node->getPositionX(), 0.01);
    m_engine.step(14);
    // 29 frames are still inside the 1 s; the 30th ends the repeat, although the third round of
    // the move is then only half done.
    EXPECT_EQ(1u, m_node->numberOfRunningActions());
    m_engine.step(1);
    EXPECT_EQ(0u, m_node->numberOfRunningActions());
}
