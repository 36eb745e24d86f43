/*
 * Shows the backpack items with role id "0" in two grids that lie on top of each other in one
 * scroll view, icons below and an overlay above. Both read the same m_items, so they have to be
 * reloaded together. Backpack and equipment events lead to sortBackPackData, which refills the
 * rows, reloads the grids and then fits the scroll area to the new height. A tap on an icon opens
 * the item's info screen, and the sell button opens the sell screen.
 */
#include "game/heroes/screens/HeroPack.h"

#include "engine/base/Array.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ScrollView.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/screens/HeroPackCells.h"
#include "game/heroes/screens/HeroPackEquipInfoLayer.h"
#include "game/heroes/screens/HeroPackSellLayer.h"
#include "game/heroes/HeroPanelText.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/views/VZGridView.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <algorithm>
#include <cmath>

HeroPack* HeroPack::create()
{
    return engine::createWithInit<HeroPack>();
}

HeroPack::HeroPack()
    : TabLayer("HeroPack")
{
    m_layoutFile = "Hero_Pack.json";
    // Retained for the pack's whole life and refilled in place; the destructor releases it.
    engine::assignRetained(m_items, engine::Array::create());
    // Registered for the object's lifetime rather than between onEnter and onExit, so the rows
    // also follow changes while the pack is off the scene.
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, [this](engine::Ref* object) { onBackPackUpdate(object); }, "EVENT_BACKPACK_UPDATE", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onEquipChange(object); }, "EVENT_EQUIP_CHANGE", nullptr);
}

HeroPack::~HeroPack()
{
    // The callbacks capture this and must be gone before the object is.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    m_items->release();
}

bool HeroPack::init()
{
    if (!TabLayer::init()) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_sell", true, this,
                                          toucheventselector(HeroPack::onTouchSellEvent));
    m_scroll = engine::ScrollView::create(engine::Size(kViewWidth, kViewHeight), engine::Node::create());
    m_scroll->setAnchorPoint(engine::Point(0, 0));
    m_scroll->setDirection(engine::kScrollViewDirectionVertical);
    m_scroll->setPosition(33, 117);
    addChild(m_scroll, 20);
    // The order matters: the overlay is added second and so drawn over the icons. Both grids share
    // this data source and delegate, which tell them apart by pointer.
    for (VZGridView** grid : {&m_iconGrid, &m_overlayGrid}) {
        *grid = VZGridView::create();
        (*grid)->setDataSource(this);
        (*grid)->setDelegate(this);
        (*grid)->setItemPartner(engine::Node::create());
        m_scroll->getContainer()->addChild(*grid);
    }
    // Needs both grids in place, and gives them the content width used for centring below.
    sortBackPackData();
    const float x = (kViewWidth - m_iconGrid->getContentSize().width) / 2;
    m_iconGrid->setPositionX(x);
    m_overlayGrid->setPositionX(x);
    return true;
}

void HeroPack::onEnter()
{
    TabLayer::onEnter();
    // No initComplete has arrived since the last reload, so the fill is started again.
    if (!m_fillComplete) {
        reloadGrids();
    }
}

void HeroPack::refreshData(engine::Ref* data)
{
    TabLayer::refreshData(data);
}

engine::Array* HeroPack::allItems()
{
    engine::Array* rows = engine::Array::create();
    BackPackData* pack = DataManager::shareDataManager()->getUserData()->getBackPackData();
    for (engine::Ref* object : *pack->sortItems()) {
        if (static_cast<BackPackItemData*>(object)->getRoleID() == "0") {
            rows->addObject(object);
        }
    }
    return rows;
}

void HeroPack::reloadGrids()
{
    // Cleared before the reloads, so that an initComplete arriving during them is kept.
    m_fillComplete = false;
    m_overlayGrid->reloadData(false, true);
    m_iconGrid->reloadData(false, true);
}

void HeroPack::sortBackPackData()
{
    m_items->removeAllObjects();
    // The rows must be complete before the reload, since the grids take their row count and cells
    // from m_items.
    m_items->addObjectsFromArray(allItems());
    reloadGrids();
    const float viewHeight = static_cast<float>(static_cast<int>(kViewHeight));
    const float height = std::max(static_cast<float>(static_cast<int>(m_iconGrid->getContentSize().height)), viewHeight);
    // An offset of viewHeight - height shows the top: a view of 300 and a grid of 480 give -180.
    // The list jumps there when m_topOffset is 9999 or when it has shrunk so far that the old
    // offset, say -500, lies beyond the new range. Otherwise the player's scroll position stays.
    if (m_topOffset == 9999 || m_scroll->getContentOffset().y < viewHeight - height) {
        m_topOffset = viewHeight - height;
        m_scroll->setContentOffset(engine::Point(0, m_topOffset), false);
    }
    m_scroll->setContentSize(engine::Size(kViewWidth, height));
}

engine::Ref* HeroPack::currentHero() const
{
    DataManager* hub = DataManager::shareDataManager();
    // Uses the index that HeroInfoView sets when a hero is selected.
    return hub->getUserData()->getPlayers()->objectAtIndex(static_cast<unsigned int>(hub->getCurrentRoleIndex()));
}

void HeroPack::onBackPackUpdate(engine::Ref*)
{
    updateData(nullptr);
    sortBackPackData();
}

void HeroPack::onEquipChange(engine::Ref*)
{
    updateData(currentHero());
    sortBackPackData();
}

void HeroPack::onDataUpdate(UpdateType type, engine::Array*)
{
    // Other update types leave the rows as they are.
    if (type == 0 || type == 1) {
        onBackPackUpdate(nullptr);
    }
}

int HeroPack::numOfColumn(VZGridView*)
{
    return 4;
}

int HeroPack::numOfRow(VZGridView*)
{
    // Rounds up to full rows, with at least six: 25 items need (25 + 3) / 4 = 7 rows, while 10
    // items would need 3 and get 6.
    return std::max(6, static_cast<int>((m_items->count() + 3) / 4));
}

engine::Size HeroPack::sizeOfGridItem(VZGridView*)
{
    return engine::Size(80, 80);
}

engine::Node* HeroPack::nodeOfGridViewAtIndex(VZGridView* grid, engine::Node* node, int index)
{
    auto* row = static_cast<BackPackItemData*>(m_items->objectAtIndex(static_cast<unsigned int>(index)));
    if (grid == m_iconGrid) {
        // A cell of the right type is reused; a null or different node fails the cast and a new
        // cell is made.
        auto* cell = dynamic_cast<HeroPackItem*>(node);
        cell = cell ? cell : HeroPackItem::create();
        cell->showRow(row);
        return cell;
    }
    if (grid == m_overlayGrid) {
        auto* cell = dynamic_cast<HeroPackItemNumLayer*>(node);
        cell = cell ? cell : HeroPackItemNumLayer::create();
        cell->showRow(row);
        return cell;
    }
    return engine::Node::create();
}

void HeroPack::touchItemAtIndex(VZGridView* grid, engine::Node*, int index)
{
    // The six-row minimum leaves cells without an item: with 10 items, indices 10 to 23 do nothing
    // and stay silent.
    if (index < 0 || index >= static_cast<int>(m_items->count())) {
        return;
    }
    playEffect("selectitem.mp3");
    // Only the icon grid opens the info screen, although the overlay reports to the same delegate.
    if (grid != m_iconGrid) {
        return;
    }
    engine::Ref* row = m_items->objectAtIndex(static_cast<unsigned int>(index));
    UIObject* ui = UIManager::shareManager()->showUIById(HeroPackEquipInfoLayer::kUiId, nullptr);
    if (HeroPackEquipInfoLayer* screen = screenOf<HeroPackEquipInfoLayer>(ui)) {
        screen->attachData(row);
    }
}

void HeroPack::initComplete(VZGridView*)
{
    // Set by whichever grid reports, as both share this delegate.
    m_fillComplete = true;
}

void HeroPack::onTouchSellEvent(engine::Ref*, engine::ui::TouchEventType type)
{
    // The sound comes on press and the screen on release, so a cancelled touch opens nothing.
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("click.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->showUIById(HeroPackSellLayer::kUiId, nullptr);
    }
}
