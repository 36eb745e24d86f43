/*
 * Renders widgets into a 100 by 100 scene and checks single pixels. The pictures are frames of one
 * plain colour, registered by name in the shared frame cache, so a pixel's colour tells which
 * picture, if any, was drawn there. Sample points use the same coordinates as widget positions,
 * and black means that nothing was drawn. After each change of state the scene has to be rendered
 * again before it is read.
 */
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/TouchGroup.h"

#include "tests/support/PixelScene.h"

#include <gtest/gtest.h>

using engine::Point;
using engine::Size;
using namespace engine::ui;
using qvtest::near;
using qvtest::Rgb;

namespace {

// Registers a frame that covers the whole of a plain texture, so widgets can load it by name as if
// it came from an atlas.
void addFrame(const std::string& name, int width, int height, const engine::Color4B& colour)
{
    engine::Texture2D* texture = qvtest::PixelScene::texture(width, height, [&](int, int) { return colour; });
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create(texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height))),
        name);
    // Gives up this function's own reference only after the frame has been created from the
    // texture.
    texture->release();
}

const Rgb kRed{255, 0, 0};
const Rgb kGreen{0, 255, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kBlack{0, 0, 0};

} // namespace

TEST(WidgetDrawingTest, PanelsImagesBarsAndButtonsDrawTheirPictures)
{
    qvtest::PixelScene scene(100, 100);
    addFrame("red.png", 20, 20, engine::Color4B(255, 0, 0, 255));
    addFrame("green.png", 40, 10, engine::Color4B(0, 255, 0, 255));
    TouchGroup* group = TouchGroup::create();
    scene.scene()->addChild(group);

    Layout* panel = Layout::create();
    panel->setSize(Size(50, 50));
    panel->setPosition(Point(10, 10));
    panel->setBackGroundColorType(LAYOUT_COLOR_SOLID);
    panel->setBackGroundColor(engine::Color3B(0, 0, 255));
    panel->setClippingEnabled(true);
    group->addWidget(panel);
    ImageView* image = ImageView::create();
    image->loadTexture("red.png", UI_TEX_TYPE_PLIST);
    // The panel covers 10 to 60 on both axes, so the image is centred on (60, 35) in the scene and
    // spans x 50 to 70. Its right half lies outside the panel.
    image->setPosition(Point(50, 25));
    panel->addChild(image);

    LoadingBar* bar = LoadingBar::create();
    bar->loadTexture("green.png", UI_TEX_TYPE_PLIST);
    bar->setPosition(Point(70, 85));
    // The bar is 40 wide and centred on x 70, so it spans 50 to 90. Half of it ends at 70, between
    // the samples at 55 and 80.
    bar->setPercent(50);
    group->addWidget(bar);

    Button* button = Button::create();
    button->loadTextures("red.png", "green.png", "", UI_TEX_TYPE_PLIST);
    button->setPosition(Point(20, 80));
    group->addWidget(button);

    scene.render();
    // No size was set; the image took it from its frame.
    EXPECT_EQ(Size(20, 20), image->getSize());
    EXPECT_TRUE(near(scene.at(30, 30), kBlue));
    EXPECT_TRUE(near(scene.at(55, 30), kRed));
    // The panel clips the image at its right edge.
    EXPECT_TRUE(near(scene.at(65, 30), kBlack));
    EXPECT_TRUE(near(scene.at(5, 5), kBlack));
    // Half a bar from its left end.
    EXPECT_TRUE(near(scene.at(55, 85), kGreen));
    EXPECT_TRUE(near(scene.at(80, 85), kBlack));
    EXPECT_TRUE(near(scene.at(20, 80), kRed));

    engine::Director::getInstance()->getTouchDispatcher()->touchBegan(1, Point(20, 80));
    // Drawn while the touch is still down, so the pressed picture shows.
    scene.render();
    EXPECT_TRUE(near(scene.at(20, 80), kGreen));
    engine::Director::getInstance()->getTouchDispatcher()->touchEnded(1, Point(20, 80));

    panel->setOpacity(0);
    button->setVisible(false);
    scene.render();
    EXPECT_TRUE(near(scene.at(30, 30), kBlack));
    // The image's own opacity is unchanged; it disappears with its parent's.
    EXPECT_TRUE(near(scene.at(55, 30), kBlack));
    EXPECT_TRUE(near(scene.at(20, 80), kBlack));
}
