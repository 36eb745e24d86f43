/*
 * Draws one equipment page as a grid of slots, each either an item with its level and upgrade
 * button or an invitation to add one, and carries out the upgrades. updateData binds the hero and
 * the page index and reloads the grid, which asks nodeOfGridViewAtIndex for its cells. A cell
 * carries its slot as tag and its item as user object, and the touch handlers find both by
 * climbing from the button to the cell. Changing or adding goes through openList to HeroEquipList,
 * which calls back onEquip or unEquip, and these run updateData again. The handlers act just for
 * the page that DataManager names as current.
 */
#include "game/heroes/screens/HeroEquipPageItem2.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/hub/EquipPageData.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/screens/HeroEquipList.h"
#include "game/heroes/screens/HeroEquipText.h"
#include "game/heroes/HeroPanelText.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/widgets/WidgetChildSetters.h"
#include "game/ui/widgets/WidgetCreate.h"

#include <cstdint>

namespace {

// Six rows of 70 make 420, which fits into the grid's height of 427.
const engine::Size kCell(300, 70);
// Half of the 30 units by which the grid (330) is wider than a cell (300).
const float kCellX = 15;

engine::Layer* childLayer(engine::Node* cell, const char* name)
{
    return static_cast<engine::Layer*>(cell->getChildByName(name));
}

void setChildShown(engine::Node* node, const char* name, bool shown)
{
    // A missing child is skipped, which matters because addSprite adds nothing when no sprite
    // could be made.
    if (engine::Node* child = node->getChildByName(name)) {
        child->setVisible(shown);
    }
}

void addSprite(engine::Node* parent, const engine::Size& size, const char* name, int z, const engine::Point& at,
               const char* file, float scale = 1)
{
    engine::Sprite* sprite = WidgetCreate::createImageViewCC(size, name, z, at, file);
    if (sprite) {
        sprite->setScale(scale);
        parent->addChild(sprite);
    }
}

void addLabel(engine::Node* parent, const engine::Size& size, const char* name, int z, const engine::Point& at,
              const char* spec, const std::string& text)
{
    parent->addChild(WidgetCreate::createLabelCC(size, name, z, at, spec, text));
}

// The slot's touch area "lay_touch" over the icon, from the layer's corner, above the rest.
void addTouchArea(engine::Node* parent, const engine::Size& size, engine::Ref* target, engine::SEL_CCControlHandler handler)
{
    // The handlers climb from this button over its layer to the cell, so it must be added directly
    // to the slot's layer.
    engine::ControlButton* touch = WidgetCreate::createToughCC(size, true, "lay_touch");
    touch->setAnchorPoint(engine::Point(0, 0));
    touch->setPosition(0, 0);
    touch->addTargetWithActionForControlEvents(target, handler, engine::ControlEventTouchUpInside);
    parent->addChild(touch, 5);
}

} // namespace

HeroEquipPageItem2* HeroEquipPageItem2::create()
{
    return engine::createWithInit<HeroEquipPageItem2>();
}

HeroEquipPageItem2::HeroEquipPageItem2()
{
    VZLeakUtils::share()->addClass("HeroEquipPageItem2");
}

HeroEquipPageItem2::~HeroEquipPageItem2()
{
    // An open list still points at this page without retaining it; unless told here, it would call
    // into a destroyed object at the next tap.
    if (HeroEquipList* list = screenOf<HeroEquipList>(UIManager::shareManager()->getUIObject(HeroEquipList::kUiId))) {
        list->forgetPage(this);
    }
    setPlayer(nullptr);
    setPageData(nullptr);
    VZLeakUtils::share()->removeClass("HeroEquipPageItem2");
}

bool HeroEquipPageItem2::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // The same size as kPageSize in HeroEquip2, the view this page is shown in.
    setContentSize(engine::Size(330, 460));
    m_grid = VZGridView::create();
    m_grid->setContentSize(engine::Size(330, 427));
    m_grid->setAnchorPoint(engine::Point(0, 0));
    m_grid->setPosition(0, 0);
    m_grid->setDataSource(this);
    m_grid->setDelegate(this);
    m_grid->setItemPartner(engine::Node::create());
    addChild(m_grid);
    return true;
}

void HeroEquipPageItem2::onEnter()
{
    engine::Layer::onEnter();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, [this](engine::Ref* object) { onEventShowUI(object); }, "EVENT_SHOW_UI", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onEventRemoveUI(object); }, "EVENT_REMOVE_UI", nullptr);
    // HeroEquip2 calls updateData before the page is in the scene. If the grid has not reported
    // completion by the time the page enters, the load is started again.
    if (!m_ready) {
        reloadGrid();
    }
}

void HeroEquipPageItem2::onExit()
{
    // The observers capture this and must not outlive the page.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}

void HeroEquipPageItem2::setPlayer(PlayerData* player)
{
    engine::assignRetained(m_player, player);
}

void HeroEquipPageItem2::setPageData(EquipPageData* pageData)
{
    engine::assignRetained(m_pageData, pageData);
}

// Needs a player whose page array exists, as both are used unchecked. It runs at creation and
// again after each change made by the list, so it has to stand being repeated with the same
// arguments.
void HeroEquipPageItem2::updateData(PlayerData* player, int index)
{
    setPlayer(player);
    m_pageIndex = index;
    setPageData(static_cast<EquipPageData*>(player->getArrayEquipPage()->objectAtIndex(static_cast<unsigned int>(index))));
    // The casts cut the address to its low 32 bits to match the format; it serves the log alone.
    Log::sharedLog()->logInfo(3, "%s equip %d page data(0x%x) -- retain count(%d)",
                              player->getRoleData() ? player->getRoleData()->getRoleID().c_str() : "",
                              index, static_cast<unsigned int>(reinterpret_cast<uintptr_t>(m_pageData)),
                              m_pageData ? static_cast<int>(m_pageData->getReferenceCount()) : 0);
    // Added on the first call and kept afterwards; otherwise every equip or removal would stack
    // another title on the page.
    if (!getChildByName("title")) {
        engine::Node* title = engine::Node::create();
        title->setName("title");
        createPageTitle(title, index);
        addChild(title);
    }
    reloadGrid();
}

void HeroEquipPageItem2::reloadGrid()
{
    // Lowered first, so that an initComplete coming from within reloadData is not overwritten.
    m_ready = false;
    m_grid->reloadData(false, true);
}

bool HeroEquipPageItem2::onEquip(int)
{
    // The slot is not needed, since the whole page is read again. Returning true lets equipItem go
    // on to the next free slot or close the list.
    updateData(m_player, m_pageIndex);
    return true;
}

bool HeroEquipPageItem2::unEquip(int)
{
    updateData(m_player, m_pageIndex);
    return true;
}

// With items in slots 0, 1 and 3 the answer is 2. Without page data slot 0 counts as free.
// HeroEquipList uses the answer both as the target slot and, when it is -1, as the sign to stop
// filling.
int HeroEquipPageItem2::getgetEmptyEquipIndex()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!m_pageData || !m_pageData->getDicEquips()->objectForKey(static_cast<intptr_t>(slot))) {
            return slot;
        }
    }
    return -1;
}

int HeroEquipPageItem2::numOfColumn(VZGridView*)
{
    return 1;
}

int HeroEquipPageItem2::numOfRow(VZGridView*)
{
    // With a single column the grid index is the row and therefore the slot number.
    return kSlots;
}

engine::Size HeroEquipPageItem2::sizeOfGridItem(VZGridView*)
{
    return kCell;
}

engine::Node* HeroEquipPageItem2::nodeOfGridViewAtIndex(VZGridView*, engine::Node* cell, int index)
{
    if (!cell) {
        cell = creteItemWidget();
    }
    engine::Ref* row = m_pageData ? m_pageData->getDicEquips()->objectForKey(static_cast<intptr_t>(index)) : nullptr;
    // An empty slot gets a string such as "empty_3" in place of an item. updateItem and
    // updateLevel tell the two apart by a cast to BackPackItemData, so the user object is set in
    // either case and a reused cell loses its former item.
    updateItem(cell, row ? row : engine::String::create("empty_" + std::to_string(index)));
    // onChangeEquip reads the slot back from this tag.
    cell->setTag(index);
    return cell;
}

void HeroEquipPageItem2::touchItemAtIndex(VZGridView*, engine::Node*, int) {}

void HeroEquipPageItem2::initComplete(VZGridView*)
{
    m_ready = true;
}

// A cell holds both looks of a slot, one over the other, and updateItem shows one of them. This
// way a cell can be reused for a filled or an empty slot without being rebuilt.
engine::Sprite* HeroEquipPageItem2::creteItemWidget()
{
    engine::Sprite* cell = engine::Sprite::create();
    cell->setContentSize(kCell);
    engine::Layer* empty = createLayEmpty();
    empty->setPosition(kCellX, 0);
    cell->addChild(empty);
    engine::Layer* equip = createLayEquip();
    equip->setPosition(kCellX, 0);
    cell->addChild(equip, 1);
    return cell;
}

// Builds the filled look with blank texts and no icon; updateItem and updateLevel fill them in by
// child name. The names used in showLevelUp and showLevelFull have to match those given here.
engine::Layer* HeroEquipPageItem2::createLayEquip()
{
    engine::Layer* lay = WidgetCreate::createLayoutCC(kCell, false, "lay_equip");
    addSprite(lay, engine::Size(297, 69), "img_bg", 0, engine::Point(150, 35), "hero/UI_hero_BG06.png");
    addSprite(lay, engine::Size(76, 17), "img_di", 0, engine::Point(42, 8), "hero/UI_hero_BG09.png");
    addLabel(lay, engine::Size(70, 19), "txt_tip", 0, engine::Point(39, 10), ",14,76,158,97,1,2", localised("点击更换"));
    addTouchArea(lay, engine::Size(78, 70), this, cccontrol_selector(HeroEquipPageItem2::onChangeEquip));
    addSprite(lay, engine::Size(74, 74), "img_equip", 0, engine::Point(39, 42), "", 0.7f);
    engine::Layer* stars = createLayStarAndLLV();
    stars->setPosition(13, 17);
    lay->addChild(stars, 1);
    addLabel(lay, engine::Size(120, 56), "txt_equip_info", 0, engine::Point(139, 32), ",12,198,198,198,0,1", "");
    engine::ControlButton* upgrade =
        WidgetCreate::createButtonCC(true, "btn_up_lv", 0, engine::Point(250, 42), "common/ui_common_BTN01.png",
                                     "common/ui_common_BTN02.png", "common/ui_commmon_BG14.png");
    upgrade->addTargetWithActionForControlEvents(this, cccontrol_selector(HeroEquipPageItem2::onLevelUpEquip),
                                                 engine::ControlEventTouchUpInside);
    lay->addChild(upgrade);
    addSprite(lay, engine::Size(76, 17), "img_black", 0, engine::Point(250, 9), "hero/UI_hero_BG10.png");
    addLabel(lay, engine::Size(78, 20), "txt_up_info", 0, engine::Point(250, 10), ",16,255,255,255,1,1", "");
    addSprite(lay, engine::Size(18, 18), "img_gold", 1, engine::Point(223, 52), "common/ui_common_PIC02.png", 0.28125f);
    addLabel(lay, engine::Size(60, 18), "txt_money", 1, engine::Point(267, 58), ",14,247,205,102,0,1", "");
    addLabel(lay, engine::Size(90, 30), "txt_btn_tip", 1, engine::Point(249, 36), ",22,255,189,112,1,1", localised("强化"));
    // Shares its place with the upgrade caption above; updateLevel shows one or the other
    // depending on the level.
    addLabel(lay, engine::Size(90, 30), "txt_full_tip", 1, engine::Point(249, 36), ",22,18,188,34,1,1", localised("满级"));
    addSprite(lay, engine::Size(73, 42), "img_full", 0, engine::Point(249, 33), "common/ui_commmon_BG14.png");
    return lay;
}

engine::Layer* HeroEquipPageItem2::createLayEmpty()
{
    engine::Layer* lay = WidgetCreate::createLayoutCC(kCell, false, "lay_empty");
    addSprite(lay, engine::Size(297, 69), "img_bg", 0, engine::Point(150, 35), "hero/UI_hero_BG06.png");
    addLabel(lay, engine::Size(70, 30), "txt_tip", 0, engine::Point(40, 27), ",14,31,157,210,1,1", localised("点击装备"));
    addTouchArea(lay, engine::Size(76, 70), this, cccontrol_selector(HeroEquipPageItem2::onAddEquip));
    return lay;
}

// An empty holder: the stars depend on the item and are set through setEquipStarImg.
engine::Layer* HeroEquipPageItem2::createLayStarAndLLV()
{
    return WidgetCreate::createLayoutCC(engine::Size(52, 15), false, "lay_star_and_llv");
}

void HeroEquipPageItem2::updateItem(engine::Node* cell, engine::Ref* object)
{
    // Has to come first, because updateLevel takes the item from the cell and not from an
    // argument.
    cell->setUserObject(object);
    auto* row = dynamic_cast<BackPackItemData*>(object);
    engine::Layer* equip = childLayer(cell, "lay_equip");
    // The touch areas of both looks cover the same corner of the cell, so the flag goes to the
    // buttons as well as to the layers and just one area is on.
    enableEmpty(childLayer(cell, "lay_empty"), row == nullptr);
    enableEquip(equip, row != nullptr);
    if (!row) {
        return;
    }
    EquipBaseData* base = equipBaseOf(row->getItemID());
    setEquipStarImg(equip->getChildByName("lay_star_and_llv"), base ? base->getStar() : 0);
    if (ItemData* item = DataCacheManager::shareManager()->getItemDataByID(row->getItemID())) {
        setNodeChildFrame(equip, "img_equip", item->getIcon());
    }
    // Must follow enableEquip, which shows the upgrade button for any item; this call hides it
    // again at the top level.
    updateLevel(cell);
}

// Redraws what depends on the level, so an upgrade can refresh its own cell without reloading the
// grid. An empty slot or an item without an equipment record is left alone.
void HeroEquipPageItem2::updateLevel(engine::Node* cell)
{
    auto* row = dynamic_cast<BackPackItemData*>(cell->getUserObject());
    EquipBaseData* base = row ? equipBaseOf(row->getItemID()) : nullptr;
    if (!base) {
        return;
    }
    engine::Layer* equip = childLayer(cell, "lay_equip");
    const int level = row->getLV();
    const int cap = base->getEquipMaxLv();
    // Level 3 with a cap of 10 gives "3/10", the upgrade button and the price for leaving level 3.
    // At level 10 the button, the price and this text are hidden and the full mark appears.
    setNodeChildText(equip, "txt_up_info", std::to_string(level) + "/" + std::to_string(cap), false);
    setNodeChildText(equip, "txt_equip_info", equipAttributeLines(base, level), false);
    showLevelUp(equip, level < cap);
    showLevelFull(equip, level >= cap);
    // The price is asked for just while there is a next level; at the cap its label is hidden
    // anyway.
    if (level < cap) {
        setNodeChildText(equip, "txt_money", equipLevelUpPrice(base, level), false);
    }
}

void HeroEquipPageItem2::enableEquip(engine::Node* node, bool flag)
{
    node->setVisible(flag);
    setNodeButtonVisible(node, "lay_touch", flag);
    setNodeButtonVisible(node, "btn_up_lv", flag);
}

void HeroEquipPageItem2::enableEmpty(engine::Node* node, bool flag)
{
    node->setVisible(flag);
    setNodeButtonVisible(node, "lay_touch", flag);
}

// Hides the caption, price and coin along with the button, as they are its siblings in the layer
// and not its children.
void HeroEquipPageItem2::showLevelUp(engine::Node* node, bool flag)
{
    for (const char* name : {"img_gold", "txt_money", "txt_up_info", "img_black", "txt_btn_tip"}) {
        setChildShown(node, name, flag);
    }
    setNodeButtonVisible(node, "btn_up_lv", flag);
}

void HeroEquipPageItem2::showLevelFull(engine::Node* node, bool flag)
{
    setChildShown(node, "txt_full_tip", flag);
    setChildShown(node, "img_full", flag);
}

void HeroEquipPageItem2::setEquipStarImg(engine::Node* node, int count)
{
    setEquipStars(node, count, engine::Point(8, 8));
}

// Compares with the index that HeroEquip2::pageChange stores. On the unlock page that index
// belongs to no equipment page, so a touch reaching a neighbouring page does nothing.
bool HeroEquipPageItem2::isShown() const
{
    return DataManager::shareDataManager()->getCurrentEquipPage() == m_pageIndex;
}

void HeroEquipPageItem2::openList(int slot, engine::Ref* row)
{
    // The list opens without data, so initPageIndex has to follow at once; it also hands over this
    // page as the one to call back.
    UIObject* ui = UIManager::shareManager()->showUIById(HeroEquipList::kUiId, nullptr);
    if (HeroEquipList* list = screenOf<HeroEquipList>(ui)) {
        list->initPageIndex(m_pageIndex, slot, dynamic_cast<BackPackItemData*>(row), this);
    }
}

void HeroEquipPageItem2::onChangeEquip(engine::Ref* sender, engine::ControlEvent)
{
    if (!isShown()) {
        return;
    }
    // From the touch area to its layer, then to the cell that carries the slot and the item.
    engine::Node* cell = static_cast<engine::Node*>(sender)->getParent()->getParent();
    openList(cell->getTag(), cell->getUserObject());
}

void HeroEquipPageItem2::onAddEquip(engine::Ref*, engine::ControlEvent)
{
    if (isShown()) {
        // The tapped slot is not passed on: -1 makes the list fill the first free slot, so a tap
        // on empty slot 4 fills slot 2 if that is free too.
        openList(-1, nullptr);
    }
}

// Raises the level by one, saves it and then takes the payment, undoing the earlier steps when a
// later one fails. The display, the notification and the task counters follow after all of that
// has succeeded.
void HeroEquipPageItem2::onLevelUpEquip(engine::Ref* sender, engine::ControlEvent)
{
    auto* button = static_cast<engine::ControlButton*>(sender);
    button->setClickSound("upgradeitem.mp3");
    engine::Node* cell = button->getParent()->getParent();
    auto* row = dynamic_cast<BackPackItemData*>(cell->getUserObject());
    EquipBaseData* base = row ? equipBaseOf(row->getItemID()) : nullptr;
    if (!base || !isShown()) {
        return;
    }
    // Repeats the cap check behind the hidden button, so the level cannot pass the maximum even if
    // a tap still arrives.
    if (row->getLV() >= base->getEquipMaxLv()) {
        Toast::sharedToast()->showSystemRemind(localised("装备已满级!"));
        return;
    }
    DataManager* hub = DataManager::shareDataManager();
    // Worked out before the level changes and reused for the check and the payment: going from 4
    // to 5 costs the price of level 4.
    const int price = equipLevelUpPrice(base, row->getLV());
    if (!hub->isEnoughVirNumber(1008, 1, price, true, 0)) {
        return;
    }
    UserData* save = hub->getUserData();
    BackPackData* pack = save->getBackPackData();
    // upgraceEquip is given the item itself, so the new level has to be in it before the call. If
    // saving fails, 5 goes back to 4 and nothing has been paid.
    row->setLV(row->getLV() + 1);
    if (!pack->upgraceEquip(row)) {
        row->setLV(row->getLV() - 1);
        return;
    }
    if (!save->subVirNumber(1008, 1, price, true)) {
        // Unpaid: the saved level goes back as well.
        row->setLV(row->getLV() - 1);
        pack->upgraceEquip(row);
        return;
    }
    // The cell is refreshed before the notification, so observers run with the item, the payment
    // and this row already up to date.
    updateLevel(cell);
    engine::NotificationCenter::getInstance()->postNotification("EVENT_EQUIP_UPGRACE");
    save->finishTask(17, "");
    save->dealAchievementsCountData(6, 1);
}

void HeroEquipPageItem2::onEventShowUI(engine::Ref* object)
{
    // Other screens post the same event with their own ids, and those are ignored. HeroEquip2
    // locks its swiping on the same id, so the rows and the pages are held together while the list
    // is open.
    auto* id = dynamic_cast<engine::Integer*>(object);
    if (id && id->getValue() == HeroEquipList::kUiId) {
        m_grid->setTouchEnabled(false);
    }
}

void HeroEquipPageItem2::onEventRemoveUI(engine::Ref* object)
{
    auto* id = dynamic_cast<engine::Integer*>(object);
    if (id && id->getValue() == HeroEquipList::kUiId) {
        m_grid->setTouchEnabled(true);
    }
}
