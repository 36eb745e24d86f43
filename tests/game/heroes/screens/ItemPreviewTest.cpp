/*
 * Opens the item preview window with showItem and checks what it shows and how it behaves: texts,
 * quality colour, price, star icons, touch order and closing. An item id and a count go in, and
 * the results are read back through the view, its upper part and their presenters. The window is
 * registered under kUiId, so a test that opens it again first removes it by that id and steps the
 * engine.
 */
#include "tests/game/heroes/HeroesFixture.h"

#include "engine/ext/ControlButton.h"
#include "engine/scene/Sprite.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/screens/VZItemDataInfoDownView.h"
#include "game/heroes/screens/VZItemDataInfoPresenter.h"
#include "game/heroes/screens/VZItemDataInfoUpPresenter.h"
#include "game/heroes/screens/VZItemDataInfoUpView.h"
#include "game/heroes/screens/VZItemDataInfoView.h"

namespace {

class ItemPreview : public herotest::HeroesTest {
protected:
    // Reads the text area's children in order, which makes the order of the lines part of the
    // comparison. The cast is unchecked, so the area may hold labels only.
    static std::vector<std::string> lines(VZItemDataInfoView* view)
    {
        std::vector<std::string> texts;
        for (engine::Node* child : view->getPresenter()->getTextArea()->getChildren()) {
            texts.push_back(static_cast<engine::LabelTTF*>(child)->getString());
        }
        return texts;
    }
};

TEST_F(ItemPreview, EachItemKindShowsItsPanelAndLines)
{
    const struct {
        int itemId;
        int count;
        std::vector<std::string> lines;
    } cases[] = {
        // Equipment lists its totals at level 0 after its description.
        {1101, 1, {herotest::tr("武器描述"), statLine(0, 120), statLine(3, 500)}},
        {6010, 2, {herotest::tr("饰品描述"), herotest::tr("暴击") + ":2.50%"}},
        // Anything else shows its description only.
        {201, 7, {herotest::tr("魂石描述")}},
        {8011, 1, {herotest::tr("塔箱描述")}},
        {1, 500, {herotest::tr("金币描述")}},
    };
    for (const auto& c : cases) {
        VZItemDataInfoView* view = VZItemDataInfoView::showItem(c.itemId, c.count, nullptr);
        // A failure here ends the whole test, not just this row, because the lines below use the
        // view.
        ASSERT_NE(view, nullptr) << c.itemId;
        ItemData* item = DataCacheManager::shareManager()->getItemDataByID(c.itemId);
        VZItemDataInfoUpView* up = view->getItemInfoUp();
        EXPECT_EQ(lines(view), c.lines) << c.itemId;
        EXPECT_EQ(up->getLabItemName()->getString(), herotest::tr(item->getName()));
        EXPECT_EQ(up->getLabItemName()->getColor(), qualityColour(item->getQuality()));
        EXPECT_EQ(up->getLabNum()->getString(), std::to_string(c.count));
        // The count plays no part in the expected price: the 500 of item 1 must not multiply it.
        EXPECT_EQ(up->getLabPrice()->getString(), std::to_string(hub->getSellPrice(c.itemId, 0)));
        EXPECT_EQ(up->getLabNumTitle()->getString(), herotest::tr("数量") + ":");
        EXPECT_FALSE(view->getItemInfoDown()->isVisible());
        EXPECT_FALSE(view->getBtnUnequip()->isVisible());
        EXPECT_FALSE(view->getLabUnequip()->isVisible());
        ui()->removeUIByID(VZItemDataInfoView::kUiId);
        m_engine.step();
    }
}

TEST_F(ItemPreview, EquipmentStarsSitOnTheIcon)
{
    VZItemDataInfoView* view = VZItemDataInfoView::showItem(1201, 1, nullptr);
    ASSERT_NE(view, nullptr);
    // The steel sword has three stars.
    EXPECT_EQ(view->getItemInfoUp()->getSprItem()->getChildrenCount(), 3u);
}

TEST_F(ItemPreview, TheShopsPreviewTakesTouchesFirst)
{
    // The number in the third argument becomes the touch priority, here -1; a null argument gives
    // 2, as the second half checks. Lower numbers are served earlier.
    engine::Integer* fromShop = engine::Integer::create(-1);
    VZItemDataInfoView* shop = VZItemDataInfoView::showItem(1101, 1, fromShop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getTouchPriority(), -1);
    EXPECT_TRUE(shop->isSwallowsTouches());
    ui()->removeUIByID(VZItemDataInfoView::kUiId);
    m_engine.step();
    VZItemDataInfoView* activity = VZItemDataInfoView::showItem(1101, 1, nullptr);
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->getTouchPriority(), 2);
    // The preview swallows every touch: a handler after it hears nothing.
    struct Probe : engine::Layer {
        // Counts the touches that reach the probe. The comparison after the increment is true, so
        // the probe would also claim a touch it got.
        int began = 0;
        bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override { return ++began > 0; }
    };
    auto* below = new Probe();
    below->init();
    below->autorelease();
    // One behind the preview's 2, so the tap is offered to the preview first and a count of 0
    // means it went no further.
    below->setTouchPriority(3);
    below->setTouchEnabled(true);
    m_engine.scene()->addChild(below);
    tap(480, 320);
    EXPECT_EQ(below->began, 0);
}

TEST_F(ItemPreview, ItKeepsTheOpenersTemporaryRowAndFollowsTheBackpack)
{
    VZItemDataInfoView* view = VZItemDataInfoView::showItem(201, 3, nullptr);
    ASSERT_NE(view, nullptr);
    // The opener's row was auto-released: the frames drain it, the preview still holds it.
    m_engine.step(3);
    // An update event must not replace the 3 given to showItem, neither in the label nor in the
    // row behind it.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_BACKPACK_UPDATE");
    EXPECT_EQ(view->getItemInfoUp()->getLabNum()->getString(), "3");
    EXPECT_EQ(view->getPresenter()->getPackItemData()->getItemNum(), 3);
}

TEST_F(ItemPreview, TheCloseButtonClosesIt)
{
    VZItemDataInfoView* view = VZItemDataInfoView::showItem(1101, 1, nullptr);
    ASSERT_NE(view, nullptr);
    view->getItemInfoUp()->getPresenter()->onClose(view->getItemInfoUp()->getBtnClose(), engine::ControlEventTouchUpInside);
    m_engine.step();
    EXPECT_FALSE(ui()->hasUIObject(VZItemDataInfoView::kUiId));
}

} // namespace
