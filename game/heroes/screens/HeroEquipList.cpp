/*
 * Offers the unequipped items of one star in a table and puts the chosen one on the current hero.
 * The opening page calls initPageIndex, which stores the slot, filters the backpack into m_list
 * and reloads the table; the table pulls its cells through the data source methods, and
 * initComplete then lets taps through. A tap goes from the cell's button to equipItem, which
 * changes the backpack first and tells the page afterwards through HeroEquipListDeleagte. The page
 * is held as a plain pointer, so it has to call forgetPage before it is destroyed.
 */
#include "game/heroes/screens/HeroEquipList.h"

#include "engine/base/Array.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "game/common/Log.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/CityHooks.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/screens/HeroEquipListDeleagte.h"
#include "game/heroes/screens/HeroEquipText.h"
#include "game/heroes/HeroPanelText.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZTableView.h"
#include "game/ui/widgets/WidgetChildSetters.h"
#include "game/ui/widgets/WidgetCreate.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

const engine::Size kCell(300, 68);

BackPackData* backpack()
{
    return DataManager::shareDataManager()->getUserData()->getBackPackData();
}

} // namespace

HeroEquipList* HeroEquipList::create()
{
    return engine::createWithInit<HeroEquipList>();
}

HeroEquipList::HeroEquipList()
    : WidgetLayer("HeroEquipList")
{
    m_layoutFile = "Hero_Equip_Exchange.json";
    // Owned from here to the destructor; initPageIndex empties and refills this same array.
    engine::assignRetained(m_list, engine::Array::create());
}

HeroEquipList::~HeroEquipList()
{
    setPackItemData(nullptr);
    m_list->release();
}

bool HeroEquipList::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", false, this,
                                          toucheventselector(HeroEquipList::onClickClose));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_down", true, this,
                                          toucheventselector(HeroEquipList::onClickDownEquip));
    setChildText(m_rootWidget, "txt_down", localised("卸下"));
    m_table = VZTableView::create();
    m_table->setAnchorPoint(engine::Point(0, 0));
    m_table->setPosition(331, 160);
    m_table->setType(kTableViewVertical);
    m_table->setViewSize(engine::Size(300, 310));
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    // While a tutorial is running the rows must stay where they are, so the table does not scroll.
    if (CityHooks::shared().isGuiding()) {
        m_table->getScrollView()->setTouchEnabled(false);
    }
    addChild(m_table);
    return true;
}

void HeroEquipList::setPackItemData(BackPackItemData* item)
{
    engine::assignRetained(m_packItemData, item);
}

void HeroEquipList::initPageIndex(int pageIndex, int slot, BackPackItemData* item, HeroEquipListDeleagte* page)
{
    m_pageIndex = pageIndex;
    m_slot = slot;
    setPackItemData(item);
    m_page = page;
    // An empty slot has nothing to take off, so the button gets another picture and no longer
    // reacts.
    if (!item) {
        if (auto* down = dynamic_cast<engine::ui::Button*>(m_rootWidget->seekWidgetByName("btn_down"))) {
            down->loadTextureNormal("common/UI_hero_BTN53.png");
            down->setTouchEnabled(false);
        }
    }
    // Keeps the items whose role id is "0", meaning worn by nobody, and whose star fits the page:
    // page index 2 lists items of star 3. An item without an equipment record is left out.
    m_list->removeAllObjects();
    for (engine::Ref* object : *backpack()->sortItems()) {
        auto* row = static_cast<BackPackItemData*>(object);
        EquipBaseData* base = equipBaseOf(row->getItemID());
        if (row->getRoleID() == "0" && base && base->getStar() == pageIndex + 1) {
            m_list->addObject(row);
        }
    }
    // Lowered before the reload, so that initComplete can raise it again even if it is called from
    // within reloadData.
    m_ready = false;
    m_table->reloadData(false, true);
}

void HeroEquipList::forgetPage(HeroEquipListDeleagte* page)
{
    // The list may serve a newer page by the time an old one is destroyed; the comparison keeps
    // the late call of the old page from cutting off the new one.
    if (m_page == page) {
        m_page = nullptr;
    }
}

void HeroEquipList::close()
{
    UIManager::shareManager()->removeUIByID(kUiId);
}

// Handles both ways the list is opened: with an item in m_packItemData it is a swap in a fixed
// slot, without one it fills the first free slot. The hero is asked for at the moment of the tap,
// not remembered from the opening.
void HeroEquipList::equipItem(BackPackItemData* row)
{
    PlayerData* hero = DataManager::shareDataManager()->getCurrentPlayer();
    if (!hero || !hero->getRoleData()) {
        return;
    }
    if (!m_page) {
        // The page it was opened on is gone (another hero or screen is shown).
        close();
        return;
    }
    // The local slot becomes the real target, while m_slot keeps the value given at opening: -1
    // there still marks the filling mode further down.
    int slot = m_slot;
    if (m_packItemData) {
        // The old item has to leave the slot before the new one goes in. If that fails the new
        // item is not tried and the list stays open.
        if (!backpack()->unEquip(m_packItemData, false)) {
            Log::sharedLog()->logInfo(3, "HeroEquipList: taking off item %d failed", m_packItemData->getItemID());
            return;
        }
    } else {
        slot = m_page->getgetEmptyEquipIndex();
        if (slot == -1) {
            Toast::sharedToast()->showSystemRemind(localised("装备栏已满!"));
            return;
        }
    }
    const bool worn = backpack()->equip(row, hero->getRoleData()->getRoleID(), slot, false);
    if (!worn) {
        Log::sharedLog()->logInfo(3, "HeroEquipList: equipping item %d failed", row->getItemID());
    }
    // Told in any case: a swap may have taken the old item off before the new one failed.
    backpack()->postEquipChangeNotification();
    // The page reads its data again here, so the question for a free slot below already counts the
    // item just put on.
    if (!m_page->onEquip(slot)) {
        return;
    }
    // Filling goes on while a slot is free. With slots 0 to 3 taken, the first tap fills 4 and the
    // list is rebuilt without that item; the second fills 5, the page answers -1 and the list
    // closes. A swap or a failed equip closes it at once.
    if (worn && m_slot == -1 && m_page->getgetEmptyEquipIndex() != -1) {
        initPageIndex(m_pageIndex, -1, nullptr, m_page);
        return;
    }
    close();
}

void HeroEquipList::onClickEquip(engine::Ref* sender, engine::ControlEvent)
{
    // Taps during a reload are dropped, since the rows are still being attached to their cells.
    if (!m_ready) {
        return;
    }
    // The row hangs on the cell as its user object, so the button has to remain a direct child of
    // the cell.
    if (auto* row = dynamic_cast<BackPackItemData*>(static_cast<engine::Node*>(sender)->getParent()->getUserObject())) {
        equipItem(row);
    }
}

void HeroEquipList::onClickDownEquip(engine::Ref*, engine::ui::TouchEventType type)
{
    // The sound belongs to the press and the action to the release, so a press that ends in any
    // other way changes nothing.
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("unequip.mp3");
        return;
    }
    if (type != engine::ui::TOUCH_EVENT_ENDED) {
        return;
    }
    DataManager* hub = DataManager::shareDataManager();
    PlayerData* hero = hub->getCurrentPlayer();
    engine::Array* pages = hero ? hero->getArrayEquipPage() : nullptr;
    // The index is compared with 0 before the cast, because -1 would turn into a huge unsigned
    // index.
    const bool pageExists = pages && hub->getCurrentEquipPage() >= 0 &&
                            pages->objectAtIndex(static_cast<unsigned int>(hub->getCurrentEquipPage()));
    if (pageExists && m_packItemData && m_page) {
        // The backpack changes before the page is told, because the page redraws itself from the
        // data.
        backpack()->unEquip(m_packItemData, true);
        backpack()->postEquipChangeNotification();
        m_page->unEquip(m_slot);
    }
    close();
}

void HeroEquipList::onClickClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("close.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        close();
    }
}

int HeroEquipList::numOfCellItem(VZTableView*)
{
    return static_cast<int>(m_list->count());
}

engine::Size HeroEquipList::sizeOfCellItem(VZTableView*)
{
    return kCell;
}

engine::Node* HeroEquipList::nodeOfCellItemAtIndex(VZTableView*, engine::Node* cell, int index)
{
    // A cell handed in by the table is reused as it is; attachItem then overwrites what belonged
    // to its former row.
    if (!cell) {
        cell = createWidgetItem();
    }
    attachItem(cell, static_cast<BackPackItemData*>(m_list->objectAtIndex(static_cast<unsigned int>(index))));
    return cell;
}

void HeroEquipList::touchItemAtIndex(VZTableView*, engine::Node*, int) {}

void HeroEquipList::initComplete(VZTableView*)
{
    m_ready = true;
    // Counterpart of attachItem, which switches the button of each row off while the table is
    // being filled.
    WidgetUtils::setButtonEnable(m_table, true);
}

// Builds a cell without any item data. The child names are the link to attachItem, which finds the
// icon, the stars and the texts by them, so a renamed child would no longer be filled.
engine::Node* HeroEquipList::createWidgetItem()
{
    engine::Node* cell = engine::Node::create();
    cell->setContentSize(kCell);
    cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
    engine::Sprite* background =
        WidgetCreate::createImageViewCC(engine::Size(298, 63), "img_bg", 0, engine::Point(0, 0), "common/ui_common_BG10.png");
    if (background) {
        background->setAnchorPoint(engine::Point(0, 0));
        cell->addChild(background);
    }
    engine::Sprite* icon = WidgetCreate::createImageViewCC(engine::Size(74, 74), "img_equip", 0, engine::Point(39, 32), "");
    icon->setScale(0.75f);
    cell->addChild(icon);
    engine::Node* stars = engine::Node::create();
    stars->setName("lay_star");
    cell->addChild(stars, 1);
    cell->addChild(WidgetCreate::createLabelCC(engine::Size(25, 16), "txt_equip_num", 1, engine::Point(50, 50),
                                               ",16,255,255,255,2,2", ""));
    cell->addChild(WidgetCreate::createLabelCC(engine::Size(126, 54), "txt_equip_info", 0, engine::Point(133, 33),
                                               ",12,198,198,198,0,1", ""));
    engine::ControlButton* change = WidgetCreate::createButtonCC(
        false, "btn_change", 0, engine::Point(249, 33), "common/ui_common_BTN01.png", "common/ui_common_BTN02.png", nullptr);
    // Bound once: cells are reused for other rows.
    change->addTargetWithActionForControlEvents(this, cccontrol_selector(HeroEquipList::onClickEquip),
                                                engine::ControlEventTouchUpInside);
    cell->addChild(change);
    cell->addChild(WidgetCreate::createLabelCC(engine::Size(90, 40), "txt_btn_tip", 0, engine::Point(248, 34),
                                               ",24,255,189,112,1,1", localised("装备")));
    return cell;
}

void HeroEquipList::attachItem(engine::Node* cell, BackPackItemData* row)
{
    // This is the row onClickEquip reads back, so it has to change along with the visible
    // contents.
    cell->setUserObject(row);
    if (auto* change = dynamic_cast<engine::ControlButton*>(cell->getChildByName("btn_change"))) {
        change->setZoomOnTouchDown(false);
        change->setTouchEnabled(false);
    }
    if (ItemData* item = DataCacheManager::shareManager()->getItemDataByID(row->getItemID())) {
        setNodeChildFrame(cell, "img_equip", item->getIcon());
    }
    EquipBaseData* base = equipBaseOf(row->getItemID());
    // Without an equipment record the stars are set to 0 and the text to empty, so a reused cell
    // does not keep those of its former row.
    setEquipStarImg(cell->getChildByName("lay_star"), base ? base->getStar() : 0);
    setNodeChildText(cell, "txt_equip_num", row->getItemNum(), false);
    setNodeChildText(cell, "txt_equip_info", base ? equipAttributeLines(base, row->getLV()) : std::string(), false);
}

void HeroEquipList::setEquipStarImg(engine::Node* node, int count)
{
    setEquipStars(node, count, engine::Point(20, 12));
}
