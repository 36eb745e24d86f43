/*
 * Runs a small application through RendererGlue as a host would and checks the saved picture of
 * its frame. The factory and the paths are set before initialise, which gives the frame size; a
 * frame call then draws the scene that the launch handed to the Director. The picture is read back
 * through Image, whose rows count from the top.
 */
#include "engine/assets/Image.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/platform/RendererGlue.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Lays a red quarter out on a 480x320 design.
class QuarterApplication : public Application {
public:
    bool applicationDidFinishLaunching() override
    {
        // ShowAll takes the smaller of 960 / 480 and 700 / 320, so the scale is 2 and the design
        // fills 960x640.
        GLView::getInstance()->setDesignResolutionSize(480, 320, ResolutionPolicy::ShowAll);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 240, 160));
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

Application* makeApplication()
{
    return new QuarterApplication();
}

} // namespace

TEST(Screenshot, SavesTheFrameTheHostShowsAtFrameSize)
{
    qvtest::TempDir root;
    qvtest::TempDir writable;
    RendererGlue::setApplicationFactory(&makeApplication);
    RendererGlue::setPaths(root.path(), writable.path());
    // Before initialise there is no frame to save, so the call must report failure.
    EXPECT_FALSE(RendererGlue::saveScreenshot(writable.file("early.png")));

    RendererGlue::initialise(960, 700); // taller than the design: bars of 30 pixels above and below
    RendererGlue::frame(1.0f / 30);
    ASSERT_TRUE(RendererGlue::saveScreenshot(writable.file("shot.png")));
    Image shot;
    ASSERT_TRUE(shot.initWithFile(writable.file("shot.png")));
    ASSERT_EQ(shot.getWidth(), 960);
    ASSERT_EQ(shot.getHeight(), 700);
    // The design's bottom-left quarter: pixels x 0..479, rows 350..669 from the top.
    EXPECT_EQ(shot.pixel(0, 669)[0], 255);
    EXPECT_EQ(shot.pixel(479, 350)[0], 255);
    // The first column past the red, as 240 design units end at pixel 479.
    EXPECT_EQ(shot.pixel(480, 400)[0], 0);
    EXPECT_EQ(shot.pixel(100, 349)[0], 0);
    // Row 690 lies in the lower bar, rows 670..699.
    EXPECT_EQ(shot.pixel(100, 690)[0], 0);
    EXPECT_FALSE(RendererGlue::saveScreenshot(writable.file("missing/dir/shot.png")));

    Director::getInstance()->end();
    Director::getInstance()->mainLoop(1.0f / 30);
    AutoreleasePool::getInstance()->clear();
}
