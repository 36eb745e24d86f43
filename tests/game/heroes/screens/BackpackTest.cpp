/*
 * Drives the backpack list, the single-item view (UI 303) and the bulk sale (UI 302) against the
 * test's save data. Items are given to the save, their rows are picked out and adjusted in place,
 * and the screens' handlers are called directly as if a touch had ended. Results are read back
 * from the rows, virtual number 1 (which receives the proceeds), the toasts and the open UIs. The
 * rows are the live objects of the save, so after a sale that uses a row up the tests look it up
 * again instead of reading the old pointer.
 */
#include "tests/game/heroes/HeroesFixture.h"

#include "engine/base/Array.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/CheckBox.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/heroes/screens/HeroPack.h"
#include "game/heroes/screens/HeroPackCells.h"
#include "game/heroes/screens/HeroPackEquipInfoLayer.h"
#include "game/heroes/screens/HeroPackEquipInfoViewUI.h"
#include "game/heroes/screens/HeroPackSellLayer.h"
#include "game/heroes/screens/HeroPackSellViewUI.h"
#include "game/ui/views/VZGridView.h"

namespace {

class Backpack : public herotest::HeroesTest {
protected:
    std::vector<int> shownIds(HeroPack* pack)
    {
        std::vector<int> ids;
        for (engine::Ref* row : *pack->getItems()) {
            ids.push_back(static_cast<BackPackItemData*>(row)->getItemID());
        }
        return ids;
    }
    // Returns the first row with this id, or null if the backpack lists none. Several rows can
    // share an id, for instance equipment of different levels; then only the main key tells them
    // apart.
    BackPackItemData* rowOf(int itemId)
    {
        for (engine::Ref* row : *HeroPack::allItems()) {
            if (static_cast<BackPackItemData*>(row)->getItemID() == itemId) {
                return static_cast<BackPackItemData*>(row);
            }
        }
        return nullptr;
    }
    HeroPackEquipInfoLayer* openItem(int itemId)
    {
        auto* ui = dynamic_cast<HeroPackEquipInfoViewUI*>(UIManager::shareManager()->showUIById(303, nullptr));
        // The view is shown without data and gets its row afterwards, so the item must be in the
        // backpack before openItem is called.
        ui->getScreen()->attachData(rowOf(itemId));
        return ui->getScreen();
    }
    // Each key completes a check box name, so "white" ticks chk_white. The key must name an
    // existing box.
    HeroPackSellLayer* openSale(std::vector<std::string> ticked)
    {
        auto* ui = dynamic_cast<HeroPackSellViewUI*>(UIManager::shareManager()->showUIById(302, nullptr));
        for (const std::string& key : ticked) {
            auto* box = dynamic_cast<engine::ui::CheckBox*>(ui->getScreen()->getRootWidget()->seekWidgetByName("chk_" + key));
            box->setSelectedState(true);
        }
        // The ticks were set from code and not by touch, so the screen is told by hand to work out
        // its sale again.
        ui->getScreen()->showChangeInfo();
        return ui->getScreen();
    }
    // Lets go of a touch on the button behind the handler; it has nothing to do with reference
    // counts. The sender is null, so it fits only handlers that do not use their sender.
    static void release(void (HeroPackEquipInfoLayer::*handler)(engine::Ref*, engine::ui::TouchEventType),
                        HeroPackEquipInfoLayer* screen, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            (screen->*handler)(nullptr, engine::ui::TOUCH_EVENT_ENDED);
        }
    }
    // The texts of the newest toast's runs joined.
    static std::string lastToast() { return toasts().empty() ? "" : toasts().back(); }
};

TEST_F(Backpack, ListsUnequippedEquipmentByQualityStarIdAndLevel)
{
    // Two swords of the same id but of level 0 and 3 stay separate rows and settle the last
    // sorting rule. Item 201 is no equipment and must not be listed.
    give(1101, 1, 0);
    give(1101, 1, 3);
    give(1201, 1, 0);
    give(1103, 1, 0);
    give(201, 5);
    give(1102, 1, 0);
    BackPackItemData* worn = rowOf(1102);
    // Worn before the pack is created, so 1102 must be missing from the first listing.
    ASSERT_TRUE(save->getBackPackData()->equip(worn, "1002", 0, true));
    HeroPack* pack = HeroPack::create();
    m_engine.scene()->addChild(pack);
    // The steps give the grids time to create their cells before these are read.
    m_engine.step(10);
    // 1201 leads by quality, and among the rest 1103 stands before 1101. The two 1101 rows differ
    // only in level, and the higher one comes first, as the next check confirms.
    EXPECT_EQ(shownIds(pack), (std::vector<int>{1201, 1103, 1101, 1101}));
    EXPECT_EQ(static_cast<BackPackItemData*>(pack->getItems()->objectAtIndex(2))->getLV(), 3);
    // Four items still give six rows: the grid keeps empty cells below a short list.
    EXPECT_EQ(pack->numOfRow(pack->getIconGrid()), 6);
    // Overlay cells: count, badge only above level 0, stars of the base record.
    auto* badged = dynamic_cast<HeroPackItemNumLayer*>(pack->getOverlayGrid()->getArrayGridItems()->objectAtIndex(2));
    // The cell indices follow the order above: 0 is 1201, 2 is the sword of level 3 and 3 the one
    // of level 0.
    auto* plain = dynamic_cast<HeroPackItemNumLayer*>(pack->getOverlayGrid()->getArrayGridItems()->objectAtIndex(3));
    auto* blue = dynamic_cast<HeroPackItemNumLayer*>(pack->getOverlayGrid()->getArrayGridItems()->objectAtIndex(0));
    ASSERT_TRUE(badged && plain && blue);
    EXPECT_TRUE(badged->getLayerColor()->isVisible());
    EXPECT_EQ(badged->getLabUpgrace()->getString(), "+3");
    EXPECT_FALSE(plain->getLayerColor()->isVisible());
    EXPECT_EQ(blue->getStarCount(), 3);
    // Index 10 lies past the four items. The cell exists but must be hidden.
    auto* empty = dynamic_cast<HeroPackItemNumLayer*>(pack->getOverlayGrid()->getArrayGridItems()->objectAtIndex(10));
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->isVisible());

    // Taking the armour off lists it at once; a reused cell shows only its new row's stars.
    ASSERT_TRUE(save->getBackPackData()->unEquip(worn, true));
    // The list refreshes itself after the armour comes off; nothing here asks the pack to reload.
    m_engine.step(10);
    EXPECT_EQ(shownIds(pack), (std::vector<int>{1201, 1103, 1102, 1101, 1101}));
    // Cell 2 showed a 1101 before and now shows 1102. A count above 1 would mean that stars of the
    // earlier row were left in the cell.
    EXPECT_EQ(dynamic_cast<HeroPackItemNumLayer*>(pack->getOverlayGrid()->getArrayGridItems()->objectAtIndex(2))
                  ->getStarCount(),
              1);
}

TEST_F(Backpack, StepperStaysWithinTheRowAndAPartialSaleKeepsTheScreen)
{
    give(1101, 1);
    BackPackItemData* row = rowOf(1101);
    // Five units of one stack (the sample sword does not stack: the count is set as a save would hold it).
    row->setItemNum(5);
    save->setVirNumber(1, 100, true);
    HeroPackEquipInfoLayer* screen = openItem(1101);
    // The choice is bounded by 1 and the row's count. Four adds reach 5 and a fifth changes
    // nothing; six reductions stop at 1. Max then goes to 5 and three reductions leave 2, the
    // amount sold next.
    release(&HeroPackEquipInfoLayer::onAdd, screen, 4);
    EXPECT_EQ(screen->getChosenCount(), 5);
    release(&HeroPackEquipInfoLayer::onAdd, screen);
    EXPECT_EQ(screen->getChosenCount(), 5);
    release(&HeroPackEquipInfoLayer::onReduce, screen, 6);
    EXPECT_EQ(screen->getChosenCount(), 1);
    release(&HeroPackEquipInfoLayer::onMax, screen);
    EXPECT_EQ(screen->getChosenCount(), 5);
    release(&HeroPackEquipInfoLayer::onReduce, screen, 3);

    // The unit price is read while the row still exists, since the last sale below removes it.
    const int price = hub->getSellPrice(row);
    release(&HeroPackEquipInfoLayer::onSell, screen);
    // Two of five units go, leaving 3 and paying twice the price. The view stays open because the
    // row still has units, and the chosen count stays at 2, which still fits.
    EXPECT_EQ(row->getItemNum(), 3);
    EXPECT_EQ(save->getVirNumber(1), 100 + 2 * price);
    EXPECT_TRUE(ui()->hasUIObject(303));
    EXPECT_EQ(text(screen->getRootWidget(), "txt_num"), "3");
    EXPECT_EQ(text(screen->getRootWidget(), "txt_sell_num"), "2");

    // Max now means the 3 units left. Selling them empties the row, so it leaves the backpack and
    // the view closes; both sales together paid for 5 units.
    release(&HeroPackEquipInfoLayer::onMax, screen);
    release(&HeroPackEquipInfoLayer::onSell, screen);
    m_engine.step();
    // Checked after a step, which gives the view time to close.
    EXPECT_FALSE(ui()->hasUIObject(303));
    EXPECT_EQ(rowOf(1101), nullptr);
    EXPECT_EQ(save->getVirNumber(1), 100 + 5 * price);
}

TEST_F(Backpack, ASaleThatRemovesNothingPaysNothing)
{
    give(1101, 1);
    BackPackItemData* row = rowOf(1101);
    save->setVirNumber(1, 100, true);
    HeroPackEquipInfoLayer* screen = openItem(1101);
    // The row went from the backpack meanwhile (sold elsewhere): the removal finds nothing.
    BackPackItemData* request = BackPackItemData::create();
    // The removal is asked for with a separate item that carries the key, id and count, so the row
    // the view holds is not the one passed in.
    request->setMainKey(row->getMainKey());
    request->setItemID(1101);
    request->setItemNum(1);
    ASSERT_TRUE(save->getBackPackData()->removeItem(request, false));
    row->setMainKey(987654);
    release(&HeroPackEquipInfoLayer::onSell, screen);
    // The balance is unchanged: payment hangs on units really removed, not on the count chosen in
    // the view.
    EXPECT_EQ(save->getVirNumber(1), 100);
}

TEST_F(Backpack, BulkSaleCountsUnitsAndPaysForThem)
{
    // Makes three rows of the same sword with 1, 1 and 4 units, six in all, so that counting rows
    // and counting units give different results.
    for (int count : {1, 1, 4}) {
        give(1101, 1);
        // All these rows share one id, so the row just given is found by its main key, which
        // relies on later rows getting higher keys.
        BackPackItemData* newest = nullptr;
        for (const auto& element : *save->getBackPackData()->getDicPackItems()) {
            auto* candidate = static_cast<BackPackItemData*>(element.getObject());
            if (!newest || candidate->getMainKey() > newest->getMainKey()) {
                newest = candidate;
            }
        }
        newest->setItemNum(count);
    }
    // A blue item that no tick below covers; it must survive the sale.
    give(1201, 1);
    save->setVirNumber(1, 0, true);
    const int price = hub->getSellPrice(1101, 0);

    // With no quality ticked the sale stops at the request to choose one. The next case ticks a
    // quality the backpack does not hold and gets a different message.
    openSale({});
    static_cast<HeroPackSellLayer*>(screenOf<HeroPackSellLayer>(ui()->getUIObject(302)))
        ->onSellEvent(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(lastToast(), herotest::tr("请选择品质"));
    ui()->removeUIByID(302);

    openSale({"green"})->onSellEvent(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(lastToast(), herotest::tr("无任何物品出售"));
    ui()->removeUIByID(302);

    // Watching starts only now, so m_posts holds just what the real sale posts.
    watch("EVENT_BACKPACK_UPDATE");
    openSale({"white"})->onSellEvent(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    // The toast names 6 units, not 3 rows, and the sum is six times the unit price.
    EXPECT_NE(lastToast().find("x6 , "), std::string::npos) << lastToast();
    EXPECT_NE(lastToast().find(std::to_string(6 * price)), std::string::npos);
    EXPECT_EQ(save->getVirNumber(1), 6 * price);
    EXPECT_EQ(rowOf(1101), nullptr);
    EXPECT_NE(rowOf(1201), nullptr);
    // Three rows are removed but the update is posted once, so listeners refresh a single time.
    EXPECT_EQ(m_posts, std::vector<std::string>{"EVENT_BACKPACK_UPDATE"});
    m_engine.step();
    EXPECT_FALSE(ui()->hasUIObject(302));
}

TEST_F(Backpack, BulkSaleKeepsSubTypeFourWhateverIsTicked)
{
    give(6010, 1);
    give(1101, 1);
    save->setVirNumber(1, 0, true);
    // Every quality used in these tests is ticked, so only the sub-type can keep 6010 out of the
    // sale.
    openSale({"white", "green", "blue"})->onSellEvent(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(rowOf(1101), nullptr);
    ASSERT_NE(rowOf(6010), nullptr);
    // A price of 0 would let the next check pass even if nothing had been paid.
    ASSERT_GT(hub->getSellPrice(1101, 0), 0);
    // The balance equals one sword, so 6010 was neither removed nor paid for.
    EXPECT_EQ(save->getVirNumber(1), hub->getSellPrice(1101, 0));
}

} // namespace
