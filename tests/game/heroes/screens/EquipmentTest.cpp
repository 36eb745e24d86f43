/*
 * Drives the equipment tab the way a player would and checks the pages, the item list, the money
 * and the save after each action. Tests first put heroes and items into the save, then show()
 * gives a hero to one tab that lives for the whole test. Touching a slot opens the item list, and
 * a choice there changes both the backpack rows and the page under it. Results are read from the
 * nodes on the stage, from the rows in memory and from the database. Actions are followed by a few
 * engine steps, because pages and lists fill over several frames.
 */
#include "tests/game/heroes/HeroesFixture.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/widgets/Button.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/EquipPageData.h"
#include "game/data/guide/GuideStep.h"
#include "game/heroes/screens/HeroEquip2.h"
#include "game/heroes/screens/HeroEquipList.h"
#include "game/heroes/screens/HeroEquipPageItem2.h"
#include "game/heroes/screens/HeroEquipText.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/views/VZPageLayer.h"
#include "game/ui/views/VZTableView.h"

#include <algorithm>
#include <sqlite3.h>

namespace {

// Holds one tab per test, plus lookups from page to slot to named child. The lookups go to the
// live tree on each call, so they also work after a hero change has rebuilt the pages.
class Equipment : public herotest::HeroesTest {
protected:
    // The equipment tab on the stage showing the hero, as the hero screen hands heroes to it.
    HeroEquip2* show(const std::string& heroId)
    {
        // Created on the first call only. A second show() in the same test therefore changes the
        // hero on a live tab, which is what the tests on keeping the page and on a stale list
        // depend on.
        if (!m_tab) {
            m_tab = HeroEquip2::create();
            m_engine.scene()->addChild(m_tab);
        }
        // The hub's index and the hero passed to the tab must name the same player, so both come
        // from heroId, and the index is set before updateData runs.
        hub->setCurrentRoleIndex(save->getPlayerDataIndexById(heroId));
        m_tab->updateData(player(heroId));
        m_engine.step(10);
        return m_tab;
    }
    // The container also holds children that are not item pages, such as the unlock message, so
    // the type is checked before the index. Gives nullptr when no item page has that index.
    HeroEquipPageItem2* page(int index)
    {
        for (engine::Node* child : m_tab->getPageLayer()->getContainer()->getChildren()) {
            auto* page = dynamic_cast<HeroEquipPageItem2*>(child);
            if (page && page->getPageIndex() == index) {
                return page;
            }
        }
        return nullptr;
    }
    // Grid items stand in slot order, so the slot number is used directly as the index.
    static engine::Node* cell(HeroEquipPageItem2* page, int slot)
    {
        return static_cast<engine::Node*>(page->getGrid()->getArrayGridItems()->objectAtIndex(slot));
    }
    static engine::Node* equipLayer(HeroEquipPageItem2* page, int slot) { return cell(page, slot)->getChildByName("lay_equip"); }
    // A missing child, or one that is not a label, gives a marker such as "<no txt_money>", so a
    // failed comparison names the absent node instead of crashing.
    static std::string label(engine::Node* node, const char* name)
    {
        auto* text = dynamic_cast<engine::LabelTTF*>(node->getChildByName(name));
        return text ? text->getString() : std::string("<no ") + name + ">";
    }
    // The child must exist, since its pointer is used unchecked.
    static bool shown(engine::Node* node, const char* name) { return node->getChildByName(name)->isVisible(); }
    // Gives null once the list has closed, which is how the tests check that it did.
    static HeroEquipList* list() { return screenOf<HeroEquipList>(ui()->getUIObject(HeroEquipList::kUiId)); }

    // Touches an occupied slot (swap or take off) or an empty one (first free slot).
    void touchSlot(HeroEquipPageItem2* page, int slot)
    {
        engine::Node* layer = cell(page, slot)->getChildByName("lay_equip");
        // The visible layer tells whether the slot is worn or free. Either way the handler is
        // called directly with the slot's own lay_touch as sender, bypassing hit testing; one test
        // below sends a real tap instead.
        if (layer->isVisible()) {
            page->onChangeEquip(layer->getChildByName("lay_touch"), engine::ControlEventTouchUpInside);
        } else {
            page->onAddEquip(cell(page, slot)->getChildByName("lay_empty")->getChildByName("lay_touch"),
                             engine::ControlEventTouchUpInside);
        }
        m_engine.step(5);
    }
    // Presses "装备" on the list's row of that index.
    void choose(int index)
    {
        // A failed ASSERT here leaves only this helper and the calling test runs on, so tests that
        // need the list afterwards check list() themselves.
        HeroEquipList* screen = list();
        ASSERT_NE(screen, nullptr);
        auto* row = static_cast<engine::Node*>(screen->getTable()->getGridView()->getArrayGridItems()->objectAtIndex(index));
        ASSERT_NE(row, nullptr);
        screen->onClickEquip(row->getChildByName("btn_change"), engine::ControlEventTouchUpInside);
        // A page and a list fill one row a frame.
        m_engine.step(8);
    }
    // The row with the highest main key, taken as the one added last; null for an empty pack. Call
    // it right after give(), before another row is added.
    BackPackItemData* newestRow()
    {
        BackPackItemData* newest = nullptr;
        for (const auto& element : *save->getBackPackData()->getDicPackItems()) {
            auto* row = static_cast<BackPackItemData*>(element.getObject());
            // The condition groups as (!newest || key is greater) ? row : newest, so the first row
            // is taken without comparing it to null.
            newest = !newest || row->getMainKey() > newest->getMainKey() ? row : newest;
        }
        return newest;
    }
    // Rows as "item:count:level:wearer:slot" (slot only for worn rows), sorted.
    std::vector<std::string> rows()
    {
        std::vector<std::string> held;
        for (const auto& element : *save->getBackPackData()->getDicPackItems()) {
            auto* row = static_cast<BackPackItemData*>(element.getObject());
            // A worn level 2 sword in slot 0 reads "1101:1:2:1002:0", and a loose stack of two
            // reads "1101:2:2:0". Role id "0" means nobody wears the row.
            held.push_back(std::to_string(row->getItemID()) + ":" + std::to_string(row->getItemNum()) + ":" +
                           std::to_string(row->getLV()) + ":" + row->getRoleID() +
                           (row->getRoleID() == "0" ? "" : ":" + std::to_string(row->getEquipIndex())));
        }
        // Sorting as text makes the result independent of the dictionary's order, so whole lists
        // can be compared.
        std::sort(held.begin(), held.end());
        return held;
    }
    // Gives one item and puts it on hero 1002, whichever hero is on show. Call it before show() so
    // that the page is built with the item in place.
    void wear(int itemId, int slot, int level = 0)
    {
        give(itemId, 1, level);
        ASSERT_TRUE(save->getBackPackData()->equip(newestRow(), "1002", slot, true));
    }

    // Added to the scene as a child by show(); null until then.
    HeroEquip2* m_tab = nullptr;
};

TEST_F(Equipment, PagesFollowTheHeroLevel)
{
    // The unlocked pages are level / 10 + 1, at most 5, and one locked page follows while there is
    // one left. Level 9 gives 1 unlocked and 2 pages, level 35 gives 4 and 5, and level 40 gives 5
    // and 5 because nothing remains to unlock.
    const struct {
        int level;
        int pages;
        int unlocked;
    } cases[] = {{0, 2, 1}, {9, 2, 1}, {10, 3, 2}, {35, 5, 4}, {40, 5, 5}, {45, 5, 5}};
    for (const auto& c : cases) {
        setHero("1002", c.level, 1);
        show("1002");
        EXPECT_EQ(m_tab->numOfPages(m_tab->getPageLayer()), c.pages) << c.level;
        EXPECT_EQ(hub->getCurrentOKEquipPage(), c.unlocked) << c.level;
    }
}

TEST_F(Equipment, ALevelNineHeroHasTheOneStarPageAndTheUnlockMessage)
{
    setHero("1002", 9, 1);
    show("1002");
    // Two pages exist, but the tab opens on index 0, the highest unlocked one, so only the right
    // arrow shows.
    EXPECT_EQ(m_tab->getCurrentPage(), 0);
    ASSERT_NE(page(0), nullptr);
    engine::ui::Widget* root = m_tab->getRootWidget();
    EXPECT_TRUE(root->getChildByName("btn_right")->isVisible());
    EXPECT_FALSE(root->getChildByName("btn_left")->isVisible());

    // The locked page can still be visited. The steps let the page change finish before the index
    // and the arrows are read.
    m_tab->onBtnRightEvent(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    m_engine.step(20);
    EXPECT_EQ(m_tab->getCurrentPage(), 1);
    EXPECT_EQ(hub->getCurrentEquipPage(), 1);
    EXPECT_FALSE(root->getChildByName("btn_right")->isVisible());
    EXPECT_TRUE(root->getChildByName("btn_left")->isVisible());
    // The locked page is not a HeroEquipPageItem2, so its texts are gathered from the labels of
    // the other children. Their order counts: title first, then the condition.
    std::vector<std::string> texts;
    for (engine::Node* child : m_tab->getPageLayer()->getContainer()->getChildren()) {
        if (!dynamic_cast<HeroEquipPageItem2*>(child)) {
            for (engine::Node* part : child->getChildren()) {
                if (auto* text = dynamic_cast<engine::LabelTTF*>(part)) {
                    texts.push_back(text->getString());
                }
            }
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{herotest::tr("二") + herotest::tr("星装备背包"),
                                               herotest::tr("二星装备解锁条件")}));
}

// The first show opens the highest unlocked page: level 35 has four, so index 3. Later heroes keep
// the current page, cut to their own highest: level 12 has two, so 3 becomes 1. After a move to 0,
// returning to the level 35 hero stays on 0 and does not jump back to 3.
TEST_F(Equipment, TheTabOpensOnTheHighestPageAndKeepsItWithinTheNextHero)
{
    setHero("1002", 35, 1);
    setHero("1003", 12, 1);
    // Watched names land in m_posts in the order they are posted. They must match the posted
    // strings letter for letter.
    watch("EVENT_EQUIP_PAGE_CHAGE");
    watch("EVENT_GUIDE_BTN_CLICK");
    show("1002");
    EXPECT_EQ(m_tab->getCurrentPage(), 3);
    // The reload's page change is announced too, in this order.
    EXPECT_EQ(m_posts, (std::vector<std::string>{"EVENT_EQUIP_PAGE_CHAGE", "EVENT_GUIDE_BTN_CLICK"}));
    show("1003");
    EXPECT_EQ(m_tab->getCurrentPage(), 1);
    EXPECT_EQ(hub->getCurrentEquipPage(), 1);
    m_tab->onBtnLeftEvent(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    m_engine.step(20);
    EXPECT_EQ(m_tab->getCurrentPage(), 0);
    show("1002");
    EXPECT_EQ(m_tab->getCurrentPage(), 0);
}

// Slots 0 and 3 are worn, so the free ones are 1, 2, 4 and 5. Touching slot 5 does not aim at slot
// 5: each choice takes the lowest free slot, and the list stays open until none is left.
TEST_F(Equipment, AnEmptySlotFillsTheFirstFreeSlotsUntilThePageIsFull)
{
    setHero("1002", 5, 1);
    wear(1101, 0);
    wear(1102, 3);
    for (int i = 0; i < 4; ++i) {
        give(1101, 1);
    }
    show("1002");
    HeroEquipPageItem2* onePage = page(0);
    ASSERT_NE(onePage, nullptr);
    touchSlot(onePage, 5);
    ASSERT_NE(list(), nullptr);
    // -1 stands for "first free slot" and replaces the index of the slot touched.
    EXPECT_EQ(list()->getSlot(), -1);
    // Four single gifts make four rows, and the list counts rows, not units. Worn items are not
    // offered.
    EXPECT_EQ(list()->getList()->count(), 4u);
    // The grid under the list ignores touches while the list is open and takes them again once it
    // closes.
    EXPECT_FALSE(onePage->getGrid()->isTouchEnabled());
    // The list's own button: nothing to take off.
    auto* down = dynamic_cast<engine::ui::Button*>(list()->getRootWidget()->seekWidgetByName("btn_down"));
    EXPECT_EQ(down->getTextureNormal(), "common/UI_hero_BTN53.png");
    EXPECT_FALSE(down->isTouchEnabled());

    for (int expectedSlot : {1, 2, 4}) {
        choose(0);
        ASSERT_NE(list(), nullptr) << expectedSlot;
        // Two items are worn at the start, so the counts after each choice are 3, 4 and 5. Slot +
        // 2 fits slots 1 and 2; for slot 4 it would give 6 because worn slot 3 was skipped, hence
        // the separate 5.
        EXPECT_EQ(page(0)->getPageData()->getDicEquips()->count(), static_cast<unsigned int>(expectedSlot == 4 ? 5 : expectedSlot + 2));
    }
    EXPECT_EQ(list()->getList()->count(), 1u);
    // This fills slot 5, the last free one, and the list closes by itself.
    choose(0);
    EXPECT_EQ(list(), nullptr);
    EXPECT_TRUE(page(0)->getGrid()->isTouchEnabled());
    EXPECT_EQ(rows(), (std::vector<std::string>{"1101:1:0:1002:0", "1101:1:0:1002:1", "1101:1:0:1002:2",
                                                "1101:1:0:1002:4", "1101:1:0:1002:5", "1102:1:0:1002:3"}));
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_TRUE(equipLayer(page(0), slot)->isVisible()) << slot;
    }
}

TEST_F(Equipment, AFullPageRefusesTheFirstFreeSlot)
{
    setHero("1002", 5, 1);
    for (int slot = 0; slot < 6; ++slot) {
        wear(1101, slot);
    }
    give(1102, 1);
    show("1002");
    // A full page has no empty slot to touch, so the list is opened by hand with slot -1, as an
    // empty slot would open it.
    ui()->showUIById(HeroEquipList::kUiId, nullptr);
    list()->initPageIndex(0, -1, nullptr, page(0));
    m_engine.step(5);
    choose(0);
    EXPECT_EQ(toasts().back(), herotest::tr("装备栏已满!"));
    // A refusal leaves the list open and the item unworn. The 1102 row sorts after the 1101 rows,
    // so it is the last one.
    EXPECT_NE(list(), nullptr);
    EXPECT_EQ(rows().back(), "1102:1:0:0");
}

TEST_F(Equipment, EquippingFromAStackTakesOneUnit)
{
    setHero("1002", 5, 1);
    give(1101, 1, 2);
    // Turns the single item into a stack of three. Wearing one splits it: a new worn row with
    // count 1 and the same level, and two left in the stack.
    newestRow()->setItemNum(3);
    show("1002");
    touchSlot(page(0), 0);
    choose(0);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1101:1:2:1002:0", "1101:2:2:0"}));
    // Five slots are still free, so the list stays open and its row must show the reduced count.
    ASSERT_NE(list(), nullptr);
    auto* row = static_cast<engine::Node*>(list()->getTable()->getGridView()->getArrayGridItems()->objectAtIndex(0));
    EXPECT_EQ(label(row, "txt_equip_num"), "2");
    // Reads the database rather than the objects in memory, so a change that was never written
    // would fail here.
    EXPECT_EQ(saved("select num from backpack where roleid='0'"), "2");
    EXPECT_EQ(saved("select lv || ':' || equipindex from backpack where roleid='1002'"), "2:0");
}

TEST_F(Equipment, SwappingPutsTheOldItemBackAndTheNewOneInTheSameSlot)
{
    setHero("1002", 5, 1);
    wear(1101, 2, 4);
    give(1102, 1);
    show("1002");
    touchSlot(page(0), 2);
    ASSERT_NE(list(), nullptr);
    // An occupied slot passes its own index, unlike the -1 of an empty one, so the new item goes
    // exactly there.
    EXPECT_EQ(list()->getSlot(), 2);
    EXPECT_TRUE(list()->getRootWidget()->seekWidgetByName("btn_down")->isTouchEnabled());
    choose(0);
    // A swap is finished after one choice, so the list closes even though other slots are free.
    EXPECT_EQ(list(), nullptr);
    // The item taken off keeps its level 4. Levels belong to the item and are not passed on: the
    // new one starts at "0/10".
    EXPECT_EQ(rows(), (std::vector<std::string>{"1101:1:4:0", "1102:1:0:1002:2"}));
    EXPECT_EQ(label(equipLayer(page(0), 2), "txt_up_info"), "0/10");
}

TEST_F(Equipment, TakingOffReturnsOneUnitAndEmptiesTheSlot)
{
    setHero("1002", 5, 1);
    wear(1101, 1, 3);
    show("1002");
    touchSlot(page(0), 1);
    // Watching starts after the list is open, so the posts checked below come from taking the item
    // off.
    watch("EVENT_EQUIP_CHANGE");
    list()->onClickDownEquip(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    m_engine.step(5);
    EXPECT_EQ(list(), nullptr);
    EXPECT_FALSE(m_posts.empty());
    // The row goes back to role "0" with its level 3 intact.
    EXPECT_EQ(rows(), (std::vector<std::string>{"1101:1:3:0"}));
    EXPECT_FALSE(equipLayer(page(0), 1)->isVisible());
    EXPECT_TRUE(cell(page(0), 1)->getChildByName("lay_empty")->isVisible());
}

TEST_F(Equipment, ASlotShowsItsLevelPriceAndTotals)
{
    setHero("1002", 5, 1);
    wear(1101, 0, 3);
    wear(6010, 1, 10);
    show("1002");
    engine::Node* sword = equipLayer(page(0), 0);
    // The price shown is for the next level, here from 3 to 4. The levelling test below pays this
    // same 450.
    EXPECT_EQ(label(sword, "txt_money"), "450");
    EXPECT_EQ(label(sword, "txt_up_info"), "3/10");
    EXPECT_TRUE(shown(sword, "txt_btn_tip"));
    EXPECT_FALSE(shown(sword, "img_full"));
    EXPECT_EQ(label(sword, "txt_equip_info"),
              herotest::tr("攻击") + ": 156\n" + herotest::tr("暴击") + ": 5.30%\n");
    EXPECT_EQ(sword->getChildByName("lay_star_and_llv")->getChildrenCount(), 1u);
    // The ring is at its cap: no price, the full mark.
    engine::Node* ring = equipLayer(page(0), 1);
    EXPECT_FALSE(shown(ring, "txt_money"));
    EXPECT_FALSE(shown(ring, "btn_up_lv"));
    EXPECT_TRUE(shown(ring, "txt_full_tip"));
    EXPECT_TRUE(shown(ring, "img_full"));
    // Asks for the ring's base attributes at level 0, without the page: a percentage with two
    // decimals, and a line break after the entry.
    EXPECT_EQ(equipAttributeLines(equipBaseOf(6010), 0), herotest::tr("暴击") + ": 2.50%\n");
}

TEST_F(Equipment, LevellingUpPaysItsPriceAndRefusesAtTheCapOrWhenShort)
{
    setHero("1002", 5, 1);
    wear(1101, 0, 3);
    wear(6010, 1, 10);
    // Currency 1 is the one levelling up is paid in.
    save->setVirNumber(1, 1000, true);
    show("1002");
    watch("EVENT_EQUIP_UPGRACE");
    // Finds the page and button again on each press, so no pointer is kept across a level-up.
    const auto press = [&](int slot) {
        page(0)->onLevelUpEquip(equipLayer(page(0), slot)->getChildByName("btn_up_lv"), engine::ControlEventTouchUpInside);
    };
    press(0);
    // 1000 held minus the 450 for level 4 leaves 550. The next price is 100 higher, also 550.
    EXPECT_EQ(save->getVirNumber(1), 550);
    EXPECT_EQ(saved("select lv from backpack where equipindex='0' and roleid='1002'"), "4");
    EXPECT_EQ(label(equipLayer(page(0), 0), "txt_up_info"), "4/10");
    EXPECT_EQ(label(equipLayer(page(0), 0), "txt_money"), "550");
    EXPECT_EQ(m_posts, std::vector<std::string>{"EVENT_EQUIP_UPGRACE"});

    // The ring is at level 10 of 10, and the cap refuses it before any money is taken.
    press(1);
    EXPECT_EQ(toasts().back(), herotest::tr("装备已满级!"));
    EXPECT_EQ(save->getVirNumber(1), 550);

    // 550 for the next level, 549 held: the shop's offer, nothing paid or raised.
    save->setVirNumber(1, 549, true);
    press(0);
    ASSERT_EQ(m_offers.size(), 1u);
    EXPECT_EQ(m_offers[0].source, 1008);
    EXPECT_EQ(m_offers[0].currency, 1);
    EXPECT_EQ(save->getVirNumber(1), 549);
    EXPECT_EQ(saved("select lv from backpack where equipindex='0' and roleid='1002'"), "4");
    // Still the one event from the successful press; neither refusal posts one.
    EXPECT_EQ(m_posts.size(), 1u);
}

TEST_F(Equipment, ALevelUpTheSaveRefusesCostsNothing)
{
    setHero("1002", 5, 1);
    wear(1101, 0, 3);
    save->setVirNumber(1, 1000, true);
    show("1002");
    // SQLite now rejects writes on this connection while reads still work, so the level-up fails
    // at the point of saving. Money, the level in memory and the label must all stay as they were.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(save->getUserInfoDB(), "PRAGMA query_only = ON", nullptr, nullptr, nullptr));
    page(0)->onLevelUpEquip(equipLayer(page(0), 0)->getChildByName("btn_up_lv"), engine::ControlEventTouchUpInside);
    EXPECT_EQ(save->getVirNumber(1), 1000);
    // The cast makes the key an integer; a bare 0 could also be read as a null pointer.
    EXPECT_EQ(static_cast<BackPackItemData*>(page(0)->getPageData()->getDicEquips()->objectForKey(static_cast<intptr_t>(0)))
                  ->getLV(),
              3);
    EXPECT_EQ(label(equipLayer(page(0), 0), "txt_up_info"), "3/10");
}

TEST_F(Equipment, AListServesNoPageAfterTheHeroChanges)
{
    setHero("1002", 5, 1);
    setHero("1003", 5, 1);
    give(1101, 1);
    show("1002");
    touchSlot(page(0), 0);
    ASSERT_NE(list(), nullptr);
    // The hero strip stays usable under the list: another hero rebuilds the pages.
    show("1003");
    // The open list still belongs to the page of hero 1002, which has been replaced. Choosing must
    // close it without putting the item on either hero.
    choose(0);
    EXPECT_EQ(list(), nullptr);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1101:1:0:0"}));
}

TEST_F(Equipment, TutorialEventsLockTheSwipeAndTheButtons)
{
    setHero("1002", 5, 1);
    wear(1101, 0);
    show("1002");
    VZPageLayer* pages = m_tab->getPageLayer();
    auto* upgrade = static_cast<engine::ControlButton*>(equipLayer(page(0), 0)->getChildByName("btn_up_lv"));
    // The steps run in order on one tab, so each row builds on the state before it. With id 2,
    // event 3 locks the swipe and 4 frees it, 6 locks the buttons, and 7 frees both. The row with
    // id 1 shows that another id changes nothing: event 4 leaves the swipe locked.
    const struct {
        int id;
        int event;
        bool swipe;
        bool buttons;
    } steps[] = {{2, 3, false, true}, {1, 4, false, true}, {2, 4, true, true},
                 {2, 6, true, false}, {2, 3, false, false}, {2, 7, true, true}};
    for (const auto& step : steps) {
        GuideStep* guide = GuideStep::create();
        // The guide's data is "id,event", for example "2,3".
        guide->setUIData(std::to_string(step.id) + "," + std::to_string(step.event));
        // No frame is stepped between the post and the checks, so the tab has to react during the
        // post itself.
        engine::NotificationCenter::getInstance()->postNotification(GuideStep::kStepMsg, guide);
        EXPECT_EQ(pages->isTouchEnabled(), step.swipe) << step.id << "," << step.event;
        EXPECT_EQ(upgrade->isTouchEnabled(), step.buttons) << step.id << "," << step.event;
    }
}

TEST_F(Equipment, ATapOnAnEmptySlotOpensTheList)
{
    setHero("1002", 5, 1);
    show("1002");
    engine::Node* touch = cell(page(0), 0)->getChildByName("lay_empty")->getChildByName("lay_touch");
    // A point inside the touch area, turned into stage coordinates because tap() works on the
    // stage and has to hit the slot by position.
    const engine::Point at = touch->convertToWorldSpace(engine::Point(38, 35));
    tap(at.x, at.y);
    m_engine.step(5);
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->getSlot(), -1);
    EXPECT_EQ(list()->getPageIndex(), 0);
}

} // namespace
