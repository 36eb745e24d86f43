/*
 * Checks that getItemStarNum takes an item's stars from the packaged equipment data, and that the
 * addItemStar overloads add one child per star at fixed places.
 */
#include "game/data/heroes/ItemStarHelpers.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class ItemStarHelpersTest : public testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
        engine::FileUtils::getInstance()->setWritablePath(m_writable.path());
    }
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }

    // A member, so the folder outlives the test body and the pool clearing in TearDown.
    qvtest::TempDir m_writable;
};

TEST_F(ItemStarHelpersTest, StarsComeFromTheEquipmentBaseRecord)
{
    EXPECT_EQ(getItemStarNum(1201), 3);
    EXPECT_EQ(getItemStarNum(1103), 2);
    EXPECT_EQ(getItemStarNum(999999), 0);
}

TEST_F(ItemStarHelpersTest, StarRowsAreLaidOutFromTheLeft)
{
    engine::ui::Widget* widget = engine::ui::Widget::create();
    addItemStar(widget, 1201);
    ASSERT_EQ(widget->getChildrenCount(), 3u);
    EXPECT_EQ(widget->getChildren()[2]->getPosition(), engine::Point(-1, -25));

    engine::Sprite* icon = engine::Sprite::create();
    addItemStar(1103, icon);
    ASSERT_EQ(icon->getChildrenCount(), 2u);
    EXPECT_EQ(icon->getChildren()[1]->getPosition(), engine::Point(15, 3));
    EXPECT_EQ(icon->getChildren()[1]->getAnchorPoint(), engine::Point(0, 0));

    engine::Node* node = engine::Node::create();
    // A plain node given 9 gets five stars, not nine.
    addItemStar(node, 9);
    EXPECT_EQ(node->getChildrenCount(), 5u);
    // An ID without a record counts as zero stars, so nothing is added and the three children from
    // before remain.
    addItemStar(widget, 999999);
    EXPECT_EQ(widget->getChildrenCount(), 3u);
}

} // namespace
