/*
 * Changes the count of one item from 3 to 1 to 4 and reads star positions, the row's offset and
 * node identity after each step, so it covers a row that is adjusted in place as well as one built
 * from nothing.
 */
#include "game/ui/views/RoleStarItem.h"

#include "engine/assets/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Positions come in child order, so comparing the whole vector also checks the number of stars and
// their order.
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
    ASSERT_TRUE(item->initWith("Icon-57.png"));
    const float w = createSpriteByFileName("Icon-57.png")->getContentSize().width;

    item->setNum(3);
    EXPECT_EQ((std::vector<float>{0, w, 2 * w}), starXs(item));
    EXPECT_FLOAT_EQ(-1.5f * w, item->getStarRow()->getPositionX());
    engine::Node* first = item->getStarRow()->getChildren()[0];
    engine::Node* last = item->getStarRow()->getChildren()[2];
    // Shrinking takes this star out of the row; the extra reference keeps it alive so that its
    // parent can still be asked for.
    last->retain();

    item->setNum(1);
    EXPECT_EQ((std::vector<float>{0}), starXs(item));
    EXPECT_FLOAT_EQ(-0.5f * w, item->getStarRow()->getPositionX());
    EXPECT_EQ(nullptr, last->getParent());
    last->release();

    // Growing keeps the star already there and appends three more, with the row at minus half of 4
    // * w.
    item->setNum(4);
    EXPECT_EQ((std::vector<float>{0, w, 2 * w, 3 * w}), starXs(item));
    EXPECT_EQ(first, item->getStarRow()->getChildren()[0]);
    EXPECT_FLOAT_EQ(-2 * w, item->getStarRow()->getPositionX());
    EXPECT_EQ(4, item->getNum());
}

} // namespace
