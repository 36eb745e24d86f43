/*
 * Builds lists of three buttons from package images and checks their layout and their single
 * selection. Expected positions are derived from the measured size of the background image, or
 * from explicit sizes when the list is given them. Selection is changed both from code and by a
 * touch sent to the window, and the recording delegate tells the two apart, since only the touch
 * is reported to it.
 */
#include "game/ui/views/VZListButton.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/ui/views/VZListButtonDelegate.h"
#include "tests/game/views/ViewTestSupport.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Point;
using engine::Size;

namespace {

const engine::Color3B kNormal(200, 200, 200);
const engine::Color3B kSelect(255, 200, 0);

class Selections : public VZListButtonDelegate {
public:
    void onListButtonSelect(VZListButton*, int index) override { told.push_back(index); }
    std::vector<int> told;
};

class ListButtonTest : public ::testing::Test {
protected:
    ListButtonTest() { engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR); }

    // Three buttons, 10 points apart.
    VZListButton* makeList(int type, engine::Array* sizes = nullptr)
    {
        // Type, distance, colours and sizes are all set before initWith builds the buttons. Null
        // sizes leave each button as large as its background image.
        VZListButton* list = VZListButton::create();
        list->setListType(type);
        list->setDistance(10);
        list->setNormalColor(kNormal);
        list->setSelectColor(kSelect);
        list->setArrayContentSize(sizes);
        list->setDelegate(&selections);
        const std::vector<std::string> normal(3, "num_loading.png");
        const std::vector<std::string> select(3, "Icon-57.png");
        // A fatal assertion needs a function that returns void, so this helper uses the non-fatal
        // form.
        EXPECT_TRUE(list->initWith({"One", "Two", "Three"}, {}, normal, select));
        list->setPosition(Point(100, 100));
        engine.scene()->addChild(list);
        return list;
    }

    // Collects every highlighted index instead of the first, so that no highlight or a second one
    // fails the comparison.
    std::vector<int> highlighted(const VZListButton* list) const
    {
        std::vector<int> on;
        for (int i = 0; i < list->getButtonCount(); ++i) {
            if (list->getButton(i)->isHighlighted()) {
                on.push_back(i);
            }
        }
        return on;
    }

    qvtest::HeadlessEngine engine;
    Selections selections;
};

TEST_F(ListButtonTest, ButtonsFollowEachOtherAlongTheListWithTheGap)
{
    engine::Array* sizes = engine::Array::create();
    for (int i = 0; i < 3; ++i) {
        sizes->addObject(engine::String::create("100,40"));
    }
    const Size bg = createSpriteByFileName("num_loading.png")->getContentSize();
    const float w = bg.width;
    const float h = bg.height;
    struct Case {
        int type;
        engine::Array* sizes;
        std::vector<Point> positions;
        Size content;
    };
    // Type 1 runs to the right. Type 2 runs downwards, so the first button has the highest y, two
    // steps of h + 10 above the last. Three buttons have two gaps: with sizes of 100 x 40 the
    // content is 3 * 100 + 2 * 10 = 320 wide.
    const Case cases[] = {
        {1, nullptr, {Point(0, 0), Point(w + 10, 0), Point(2 * (w + 10), 0)}, Size(3 * w + 20, h)},
        {2, nullptr, {Point(0, 2 * (h + 10)), Point(0, h + 10), Point(0, 0)}, Size(w, 3 * h + 20)},
        {1, sizes, {Point(0, 0), Point(110, 0), Point(220, 0)}, Size(320, 40)},
    };
    for (const Case& c : cases) {
        VZListButton* list = makeList(c.type, c.sizes);
        ASSERT_EQ(3, list->getButtonCount());
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.positions[i], list->getButton(i)->getPosition()) << c.type << " " << i;
        }
        EXPECT_EQ(c.content, list->getContentSize());
        list->removeFromParent();
    }
}

TEST_F(ListButtonTest, ExactlyOneButtonIsHighlightedAndTheIndexIsKept)
{
    // A new list starts with its first button selected.
    VZListButton* list = makeList(1);
    EXPECT_EQ(std::vector<int>{0}, highlighted(list));
    EXPECT_EQ(0, list->getSelectIndex());

    list->setSelectIndex(2);
    EXPECT_EQ(std::vector<int>{2}, highlighted(list));
    EXPECT_EQ(2, list->getSelectIndex());
    EXPECT_EQ(kNormal, list->getButton(0)->getTitleLabel()->getColor());
    EXPECT_EQ(kSelect, list->getButton(2)->getTitleLabel()->getColor());

    // A press on the middle button, through the dispatcher.
    const Size bg = createSpriteByFileName("num_loading.png")->getContentSize();
    // The second button begins at w + 10 within the list, so its centre is 1.5 * w + 10 to the
    // right of the list's position.
    const Point middle(100 + bg.width * 1.5f + 10, 100 + bg.height / 2);
    viewstest::drag(middle, middle);
    EXPECT_EQ(std::vector<int>{1}, selections.told);
    EXPECT_EQ(std::vector<int>{1}, highlighted(list));
    EXPECT_EQ(1, list->getSelectIndex());

    list->setSelectIndex(0);
    EXPECT_EQ(std::vector<int>{0}, highlighted(list));
    // An index past the last button is ignored and the previous selection stays.
    list->setSelectIndex(7);
    EXPECT_EQ(0, list->getSelectIndex());
    // The delegate has still heard of the press alone; none of the calls to setSelectIndex reached
    // it.
    EXPECT_EQ(std::vector<int>{1}, selections.told);
}

} // namespace
