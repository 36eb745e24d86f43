#include "game/ui/RoleStarItem.h"

#include "engine/assets/FileUtils.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> starXs(const RoleStarItem* item)
{
    std::vector<float> xs;
    for (const engine::Node* star : item->getStarRow()->getChildren()) {
        xs.push_back(star->getPositionX());
    }
    return xs;
}

TEST(RoleStarItemTest, TheRowHasExactlyTheCountAndStaysCentred)
{
    qvtest::HeadlessEngine engine;
    engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
    RoleStarItem* item = RoleStarItem::create();
    engine.scene()->addChild(item);
    // Stars of "Icon-57.png" are 57 points wide.
    ASSERT_TRUE(item->initWith("Icon-57.png"));

    item->setNum(3);
    EXPECT_EQ((std::vector<float>{0, 57, 114}), starXs(item));
    EXPECT_FLOAT_EQ(-85.5f, item->getStarRow()->getPositionX());
    engine::Node* first = item->getStarRow()->getChildren()[0];
    engine::Node* last = item->getStarRow()->getChildren()[2];
    last->retain();

    item->setNum(1);
    EXPECT_EQ((std::vector<float>{0}), starXs(item));
    EXPECT_FLOAT_EQ(-28.5f, item->getStarRow()->getPositionX());
    EXPECT_EQ(nullptr, last->getParent());
    last->release();

    item->setNum(4);
    EXPECT_EQ((std::vector<float>{0, 57, 114, 171}), starXs(item));
    EXPECT_EQ(first, item->getStarRow()->getChildren()[0]);
    EXPECT_FLOAT_EQ(-114, item->getStarRow()->getPositionX());
    EXPECT_EQ(4, item->getNum());
}

} // namespace
