/*
 * Checks the row of page marks and the highlight that moves over it. The fixture prepares five
 * pages with a distance of 5 but does not reload, so each test can still change the settings
 * before calling reload, which builds the marks. The current page and the alignment act at once on
 * a row already built. Expected offsets use the measured width of the mark image.
 */
#include "game/ui/views/VZPageControl.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/common/NodeUtils.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> markXs(const VZPageControl* control)
{
    std::vector<float> xs;
    for (const engine::Node* mark : control->getMarks()->getChildren()) {
        xs.push_back(mark->getPositionX());
    }
    return xs;
}

class PageControlTest : public ::testing::Test {
protected:
    PageControlTest()
    {
        engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
        control = VZPageControl::create();
        engine.scene()->addChild(control);
        // A wide image: the spacing must not depend on it.
        control->setTintImage("num_loading.png");
        // The row's width is the position of its last mark plus one mark, so the image's own width
        // is needed for the alignment checks.
        markWidth = createSpriteByFileName("num_loading.png")->getContentSize().width;
        control->setCurrentImage("Icon-57.png");
        control->setPageNum(5);
        control->setDistance(5);
    }

    qvtest::HeadlessEngine engine;
    VZPageControl* control;
    float markWidth;
};

// Spacing is 15 + 5 = 20, which puts the fifth mark at 80. The row is centred unless told
// otherwise; 1 aligns its left edge and 3 its right edge with the control's origin.
TEST_F(PageControlTest, MarksStandFifteenPlusTheDistanceApartAndTheRowIsAligned)
{
    control->reload();
    EXPECT_EQ((std::vector<float>{0, 20, 40, 60, 80}), markXs(control));
    EXPECT_NE(nullptr, dynamic_cast<engine::SpriteBatchNode*>(control->getMarks()));
    EXPECT_FLOAT_EQ(-(80 + markWidth) / 2, control->getContentLayer()->getPositionX());

    control->setPageControlAlignment(1);
    EXPECT_FLOAT_EQ(0, control->getContentLayer()->getPositionX());
    control->setPageControlAlignment(3);
    EXPECT_FLOAT_EQ(-(80 + markWidth), control->getContentLayer()->getPositionX());
    // Moving the layer to 7 first shows that alignment 4 leaves the position alone instead of
    // falling back to another alignment.
    control->getContentLayer()->setPositionX(7);
    control->setPageControlAlignment(4);
    EXPECT_FLOAT_EQ(7, control->getContentLayer()->getPositionX());
}

TEST_F(PageControlTest, TheHighlightMovesByTheSpacingAndSurvivesReloads)
{
    control->reload();
    engine::Sprite* current = control->getCurrentSprite();
    control->setCurrentPage(3);
    EXPECT_FLOAT_EQ(60, current->getPositionX());
    EXPECT_EQ(createSpriteByFileName("Icon-57.png")->getContentSize(), current->getContentSize());

    // The page index of 3 outlives the drop to two pages, and the highlight is placed at 3 * 15 =
    // 45. Its sprite is the same object with a new image.
    control->setPageNum(2);
    control->setDistance(0);
    control->setCurrentImage("num_loading.png");
    control->reload();
    EXPECT_EQ(current, control->getCurrentSprite());
    EXPECT_EQ(createSpriteByFileName("num_loading.png")->getContentSize(), current->getContentSize());
    EXPECT_FLOAT_EQ(45, current->getPositionX());
    EXPECT_EQ((std::vector<float>{0, 15}), markXs(control));
    // The old row went with the reload: only the new one and the highlight remain.
    EXPECT_EQ(2u, control->getContentLayer()->getChildrenCount());
}

TEST_F(PageControlTest, MarksFromAnAtlasFrameAreBatchedOnTheAtlas)
{
    // The mark's name refers to a frame of this sheet, so the sheet is loaded before the name is
    // used.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("items.plist");
    control->setTintImage("icon_coin.png");
    control->reload();
    ASSERT_EQ(5u, control->getMarks()->getChildrenCount());
    EXPECT_EQ(engine::Size(48, 48), control->getMarks()->getChildren()[0]->getContentSize());
    // The width comes from the 48 point frame, giving -(80 + 48) / 2 = -64.
    EXPECT_FLOAT_EQ(-(80 + 48) / 2.0f, control->getContentLayer()->getPositionX());
}

} // namespace
