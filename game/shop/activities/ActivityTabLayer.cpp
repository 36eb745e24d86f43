/*
 * Supplies the frame, tab list and badges that the activity screens share. A derived screen fills
 * m_tabs, builds the frame and adds the tab table; the table's cells then come from tabCellAt. A
 * press on a tab goes through onSelect, which moves the current tab to the previous one, has the
 * derived class draw its content, and rebuilds the list. The map of tab cells ties the list to the
 * badges: it is filled as cells are built and read whenever badges are refreshed.
 */
#include "game/shop/activities/ActivityTabLayer.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/data/hub/RedPointManager.h"
#include "game/shop/ShopControls.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZTableView.h"

namespace {

const char* const kLightFrames = "action_light2.plist";

} // namespace

const engine::Size ActivityTabLayer::kTabCellSize(150, 65);

ActivityTabLayer::~ActivityTabLayer()
{
    // Only a screen that loaded the frames takes them out of the cache.
    if (m_lightFrames) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kLightFrames);
    }
}

void ActivityTabLayer::takeTouches(int priority)
{
    setTouchPriority(priority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void ActivityTabLayer::closeOnWaitTimeOut(int uiId)
{
    m_uiId = uiId;
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { onNetworkConnectEvent(object); }, "EVENT_NETWORK_CONNNECT_TINE_OUT", nullptr);
}

void ActivityTabLayer::onNetworkConnectEvent(engine::Ref* object)
{
    // The notification reaches every observer, so its object tells which screen the wait belonged
    // to; other screens ignore it.
    if (object == this) {
        UIManager::shareManager()->removeUIByID(m_uiId);
    }
}

void ActivityTabLayer::loadLightFrames()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLightFrames);
    m_lightFrames = true;
}

void ActivityTabLayer::onExit()
{
    // The observer registered in closeOnWaitTimeOut captures a bare this, so it must go before the
    // screen does. A screen that is entered again has to call closeOnWaitTimeOut again to hear of
    // time-outs.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}

engine::Node* ActivityTabLayer::listCell(const engine::Size& size)
{
    engine::Node* cell = engine::Node::create();
    cell->setContentSize(size);
    cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
    return cell;
}

void ActivityTabLayer::buildFrame(const engine::Size& panelSize, engine::SEL_CCControlHandler onClose, int closePriority)
{
    setContentSize(engine::Size(876, 507));
    setAnchorPoint(engine::Point(0, 0));
    m_panel = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), panelSize.width, panelSize.height);
    addChild(m_panel);
    engine::ControlButton* close =
        addPictureButton(this,
                         {"newRes/ui/common/ui_common_X01.png", "newRes/ui/common/ui_common_X02.png", engine::Size(88, 80),
                          engine::Point(panelSize.width - 50, panelSize.height - 40), "close.mp3", onClose},
                         this, 100, closePriority);
    close->setName("close");
}

void ActivityTabLayer::addTabTable(const engine::Size& size, const engine::Point& position, int priority)
{
    m_tabPriority = priority;
    m_tabTable = VZTableView::create();
    m_tabTable->setViewSize(size);
    m_tabTable->setTouchPriority(priority);
    m_tabTable->setPosition(position);
    m_tabTable->setType(kTableViewVertical);
    m_tabTable->setTag(kTabTableTag);
    m_tabTable->setDataSource(this);
    m_tabTable->setDelegate(this);
    addChild(m_tabTable, 100);
    reloadTabs();
}

void ActivityTabLayer::reloadTabs()
{
    // The map holds plain pointers that do not keep the cells alive. It is emptied before the
    // reload so that a badge refresh cannot touch a cell the table has dropped.
    m_tabCells.clear();
    m_tabTable->reloadData(true, false);
}

engine::Node* ActivityTabLayer::tabCellAt(int index)
{
    // The index is not checked, so the row count given to the table must match m_tabs.
    const int tab = m_tabs[static_cast<size_t>(index)];
    Log::sharedLog()->logInfo(3, "nIndex:%d", tab);
    engine::Node* cell = listCell(kTabCellSize);
    engine::ControlButton* button =
        createPictureButton("newRes/ui/daily/ui_daily_BTN02.png", "", "newRes/ui/daily/ui_daily_BTN01.png",
                            engine::Size(147, 54));
    button->setAnchorPoint(engine::Point(0.5f, 0));
    button->setPosition(engine::Point(75, 0));
    // The tag carries the tab id, which onSelect reads back and updateRedPointStatus uses to find
    // the button inside its cell.
    button->setTag(tab);
    button->setClickSound("close.mp3");
    button->setTouchPriority(m_tabPriority);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(ActivityTabLayer::onSelect),
                                                engine::ControlEventTouchUpInside);
    button->setEnabled(tab != m_currentTab);
    addCaption(button, localisedLines(tabTitle(tab)), 18, engine::Color3B(255, 255, 255), 1);
    cell->addChild(button, 100);
    // A cell built again for the same tab replaces its entry. The refresh that follows covers the
    // new cell too, so it is returned with its badge already right.
    m_tabCells[tab] = cell;
    updateRedPointStatus();
    return cell;
}

void ActivityTabLayer::updateRedPointStatus()
{
    for (const auto& cell : m_tabCells) {
        auto* button = dynamic_cast<engine::ControlButton*>(cell.second->getChildByTag(cell.first));
        if (!button) {
            continue;
        }
        // Status 2 means the badge is on. The lookup by tag makes repeated refreshes harmless: a
        // badge is added only when absent and removed only when present.
        const bool on = RedPointManager::shareManager()->getRedPointStatus(badgeOf(cell.first)) == 2;
        engine::Node* badge = button->getChildByTag(kBadgeTag);
        if (on && !badge) {
            engine::Sprite* picture = createSpriteByFileName("common/ui_common_PIC03.png");
            picture->setPosition(engine::Point(15, button->getContentSize().height - 10));
            picture->setTag(kBadgeTag);
            button->addChild(picture, 4);
        } else if (!on && badge) {
            badge->removeFromParent();
        }
    }
}

void ActivityTabLayer::onSelect(engine::Ref* sender, engine::ControlEvent)
{
    auto* button = static_cast<engine::ControlButton*>(sender);
    button->setEnabled(false);
    m_previousTab = m_currentTab;
    // The previous tab is saved first, as this line overwrites the current one. Going from tab 1
    // to -600 leaves previous 1 and current -600, and drawView, the rebuilt buttons and
    // updateStatus all rely on that pair.
    m_currentTab = button->getTag();
    drawView("", -2);
    reloadTabs();
    updateStatus();
}

bool ActivityTabLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Claiming the touch, together with the swallowing set in takeTouches, keeps it from layers of
    // lower priority.
    return true;
}
