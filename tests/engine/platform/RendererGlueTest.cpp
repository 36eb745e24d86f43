/*
 * Drives the engine through the static RendererGlue entry points, the way a host would: paths and
 * application factory first, then initialise, then frames, touches, keys and text. Recording
 * doubles append what arrives to strings, and the tests compare those strings whole, so order and
 * absence count as much as content. Launch happens on the first initialise only, and the engine
 * objects behind the glue are singletons. Expectations such as "launch;" or a frame count of 0
 * therefore hold only where nothing earlier in the process has initialised or run frames.
 */
#include "engine/assets/FileUtils.h"
#include "engine/assets/Image.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchDelegate.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/platform/RendererGlue.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ImeDispatcher.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

using namespace engine;

namespace {

// Global because the glue creates the application itself through the factory, so a test has no
// instance to ask. SetUp empties it.
std::string g_events;

class RecordingApplication : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        g_events += "launch;";
        // The launch sets the design size and gives the director a scene, which is why the tests
        // see a 960x640 window and can run frames right after initialise.
        GLView::getInstance()->setDesignResolutionSize(960, 640, ResolutionPolicy::ShowAll);
        Director::getInstance()->runWithScene(Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override { g_events += "background;"; }
    void applicationWillEnterForeground() override { g_events += "foreground;"; }
    bool applicationDidPressBackKey() override
    {
        g_events += "back;";
        return true;
    }
};

Application* makeApplication()
{
    return new RecordingApplication();
}

class TouchRecorder : public TouchDelegate {
public:
    bool ccTouchBegan(Touch* touch, TouchEvent*) override { return add("began", touch); }
    void ccTouchMoved(Touch* touch, TouchEvent*) override { add("moved", touch); }
    void ccTouchEnded(Touch* touch, TouchEvent*) override { add("ended", touch); }
    void ccTouchCancelled(Touch* touch, TouchEvent*) override { add("cancelled", touch); }

    std::string log;

private:
    // Returns true so that ccTouchBegan can pass it on as its answer; the other phases ignore it.
    bool add(const char* phase, Touch* touch)
    {
        char line[64];
        // %g prints whole coordinates without decimals, so the expected logs can say 480,320.
        std::snprintf(line, sizeof line, "%s %d %g,%g;", phase, touch->getID(), touch->getLocation().x,
            touch->getLocation().y);
        log += line;
        return true;
    }
};

// Records what the keyboard delivers and on which thread.
class TypingRecorder : public ImeDelegate {
public:
    void insertText(const std::string& text) override { add("insert " + text); }
    void deleteBackward() override { add("delete"); }
    void finishInput() override { add("finish"); }

    std::string log;
    bool onTestThread = true;

private:
    void add(const std::string& entry)
    {
        // Once false it stays false, so a single delivery from another thread is enough to fail
        // the check at the end.
        onTestThread = onTestThread && std::this_thread::get_id() == testThread;
        log += entry + ";";
    }

    // Taken when the recorder is constructed, so it has to be created on the thread that the test
    // expects deliveries on.
    std::thread::id testThread = std::this_thread::get_id();
};

class RendererGlueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_events.clear();
        RendererGlue::setApplicationFactory(&makeApplication);
        RendererGlue::setPaths(root.path(), writable.path());
    }
    void TearDown() override
    {
        // The dispatcher was given the address of a fixture member, so it must let go before the
        // fixture is destroyed.
        Director::getInstance()->getTouchDispatcher()->removeDelegate(&touches);
        AutoreleasePool::getInstance()->clear();
    }

    qvtest::TempDir root;
    qvtest::TempDir writable;
    TouchRecorder touches;
};

TEST_F(RendererGlueTest, NothingRunsBeforeTheSurfaceExists)
{
    // Registered before any input, so a touch that got through too early would show up in the log.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&touches, 0, true);
    RendererGlue::frame(1.0f / 30);
    RendererGlue::touchBegan(1, 10, 10);
    EXPECT_FALSE(RendererGlue::backKey());
    TypingRecorder typing;
    ImeDispatcher::getInstance()->attach(&typing);
    RendererGlue::insertText("a");
    RendererGlue::finishInput();
    // The receiver is a local variable and has to be detached before it goes out of scope.
    ImeDispatcher::getInstance()->forget(&typing);
    EXPECT_EQ(typing.log, "");
    RendererGlue::pause();
    RendererGlue::resume();
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 0u);
    EXPECT_EQ(touches.log, "");
    EXPECT_EQ(g_events, "");
    // The paths, unlike input and frames, take effect without a surface.
    EXPECT_EQ(FileUtils::getInstance()->getPackageRoot(), root.path());
}

TEST_F(RendererGlueTest, TheFirstInitialiseLaunchesOnceAndLaterOnesOnlyAnnounceTheNewSurface)
{
    String* observer = String::create("observer");
    int announced = 0;
    // The callback holds a reference to the local counter, so the observer is removed again before
    // the test returns.
    NotificationCenter::getInstance()->addObserver(observer, [&announced](Ref*) { ++announced; },
        "event_come_to_foreground", nullptr);

    RendererGlue::initialise(1280, 720);
    EXPECT_EQ(g_events, "launch;");
    EXPECT_EQ(GLView::getInstance()->getFrameSize(), Size(1280, 720));
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(960, 640));
    // The first surface is a launch and not a return to the foreground, so nothing is announced.
    EXPECT_EQ(announced, 0);

    // A cached texture whose file changed comes back with the file's new pixels.
    Image red(1, 1);
    red.pixel(0, 0)[0] = 255;
    red.pixel(0, 0)[3] = 255;
    ASSERT_TRUE(red.saveToPNG(writable.file("t.png")));
    Texture2D* texture = TextureCache::getInstance()->addImage(writable.file("t.png"));
    ASSERT_NE(texture, nullptr);
    Image blue(1, 1);
    blue.pixel(0, 0)[2] = 255;
    blue.pixel(0, 0)[3] = 255;
    // Overwrites the file while the red texture is still cached; the cached object can turn blue
    // only by being read again.
    ASSERT_TRUE(blue.saveToPNG(writable.file("t.png")));

    RendererGlue::initialise(1280, 720);
    EXPECT_EQ(g_events, "launch;");
    EXPECT_EQ(announced, 1);
    // Read through the pointer obtained before the second initialise: the reload has to refill the
    // same Texture2D, since its users keep that pointer.
    EXPECT_EQ(texture->getImage().pixel(0, 0)[2], 255);
    EXPECT_EQ(texture->getImage().pixel(0, 0)[0], 0);
    TextureCache::getInstance()->removeAllTextures();
    NotificationCenter::getInstance()->removeAllObservers(observer);

    // Exactly two frames are counted, so neither initialise may run one of its own.
    RendererGlue::frame(1.0f / 30);
    RendererGlue::frame(1.0f / 30);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 2u);
}

TEST_F(RendererGlueTest, TouchesKeysAndLifecycleReachTheEngine)
{
    RendererGlue::initialise(1280, 720);
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&touches, 0, true);

    // At scale 1.125 with a bar of 100 pixels, x = 730 becomes (730 - 100) / 1.125 = 560.
    RendererGlue::touchBegan(1, 640, 360);
    RendererGlue::touchMoved(1, 730, 360);
    RendererGlue::touchEnded(1, 730, 360);
    RendererGlue::touchBegan(2, 100, 0);
    // Touch 2 is still down here and gets cancelled at its last position; touch 1 has already
    // ended and must not be reported again.
    RendererGlue::pause();
    EXPECT_EQ(touches.log, "began 1 480,320;moved 1 560,320;ended 1 560,320;began 2 0,640;cancelled 2 0,640;");

    RendererGlue::resume();
    EXPECT_TRUE(RendererGlue::backKey());
    EXPECT_EQ(g_events, "launch;background;foreground;back;");
}

TEST_F(RendererGlueTest, TypedTextReachesTheKeyboardReceiverOnTheFrameThread)
{
    RendererGlue::initialise(1280, 720);
    TypingRecorder typing;
    // Typed with no receiver attached: the text is dropped, not kept for the one that attaches
    // next.
    RendererGlue::insertText("lost");
    ImeDispatcher::getInstance()->attach(&typing);

    RendererGlue::insertText("Hé");
    // Empty text produces no call at all, so the log has no entry between the two inserts.
    RendererGlue::insertText("");
    // A three-byte and a four-byte character in one call must arrive as one insert with the bytes
    // unchanged.
    RendererGlue::insertText("\xe4\xb8\xad\xf0\x9f\x98\x80");
    RendererGlue::deleteBackward();
    RendererGlue::finishInput();
    ImeDispatcher::getInstance()->forget(&typing);

    EXPECT_EQ(typing.log, "insert Hé;insert \xe4\xb8\xad\xf0\x9f\x98\x80;delete;finish;");
    EXPECT_TRUE(typing.onTestThread);
}

} // namespace
