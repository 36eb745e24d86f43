/*
 * Checks how the view fits a fixed design size into frames of other shapes, and how frame pixels
 * turn back into world points. Each test sets the frame and the design size on the shared GLView
 * and reads back scale, viewport and window size. Since that view is a singleton, the sizes set by
 * one test remain for whatever runs next in the same process.
 */
#include "engine/core/Director.h"
#include "engine/platform/GLView.h"

#include <gtest/gtest.h>

using engine::GLView;
using engine::Point;
using engine::ResolutionPolicy;

namespace {

struct ShowAllCase {
    float frameWidth, frameHeight;
    float scale;
    float viewX, viewY, viewWidth, viewHeight;
};

TEST(GLViewTest, ShowAllFitsTheWholeDesignWithOneScaleAndCentres)
{
    // The smaller of the two ratios wins: for 1280x720 they are 1.333 and 1.125, so the picture is
    // 960 * 1.125 = 1080 wide and (1280 - 1080) / 2 = 100 pixels stay free on either side.
    const ShowAllCase cases[] = {
        {960, 640, 1.0f, 0, 0, 960, 640},
        {1280, 720, 1.125f, 100, 0, 1080, 720},
        {1024, 768, 1024.0f / 960, 0, (768 - 640 * 1024.0f / 960) / 2, 1024, 640 * 1024.0f / 960},
        {640, 960, 640.0f / 960, 0, (960 - 640 * 640.0f / 960) / 2, 640, 640 * 640.0f / 960},
        {480, 320, 0.5f, 0, 0, 480, 320},
    };
    GLView* view = GLView::getInstance();
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::ShowAll);
    for (const ShowAllCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameWidth << "x" << c.frameHeight);
        view->setFrameSize(c.frameWidth, c.frameHeight);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
        EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
        EXPECT_FLOAT_EQ(view->getViewPortRect().origin.x, c.viewX);
        EXPECT_FLOAT_EQ(view->getViewPortRect().origin.y, c.viewY);
        EXPECT_FLOAT_EQ(view->getViewPortRect().size.width, c.viewWidth);
        EXPECT_FLOAT_EQ(view->getViewPortRect().size.height, c.viewHeight);
        EXPECT_EQ(view->getVisibleSize(), engine::Size(960, 640));
        EXPECT_EQ(view->getVisibleOrigin(), Point());
        EXPECT_EQ(view->getContentScaleFactor(), 1.0f);
    }
}

TEST(GLViewTest, DesignSizeFollowsTheFrameUntilSetAndBecomesTheWindowSize)
{
    GLView* view = GLView::getInstance();
    // This part needs a view whose design size has not been set yet; only then does it follow the
    // frame.
    view->setFrameSize(800, 600);
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(800, 600));
    EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(800, 600));

    // 1137.7778 is 1280 / 1.125, so both ratios agree and no bars are left.
    view->setDesignResolutionSize(1137.7778f, 640, ResolutionPolicy::ShowAll);
    view->setFrameSize(1280, 720);
    EXPECT_EQ(engine::Director::getInstance()->getWinSize(), engine::Size(1137.7778f, 640));
    EXPECT_NEAR(view->getScaleX(), 1.125f, 1e-5);
    EXPECT_NEAR(view->getViewPortRect().origin.x, 0.0f, 1e-3);
}

TEST(GLViewTest, FramePixelsFromTheTopLeftBecomeWorldPointsFromTheBottomLeft)
{
    GLView* view = GLView::getInstance();
    view->setDesignResolutionSize(960, 640, ResolutionPolicy::ShowAll);
    view->setFrameSize(1280, 720);

    // The left bar goes first, then the scale: (640 - 100) / 1.125 = 480, and y is flipped, 640 -
    // 360 / 1.125 = 320.
    const Point centre = view->convertToWorld(640, 360);
    EXPECT_FLOAT_EQ(centre.x, 480);
    EXPECT_FLOAT_EQ(centre.y, 320);
    const Point topLeft = view->convertToWorld(100, 0);
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 640);
    const Point bottomRight = view->convertToWorld(1180, 720);
    EXPECT_FLOAT_EQ(bottomRight.x, 960);
    EXPECT_FLOAT_EQ(bottomRight.y, 0);
}

} // namespace
