/*
 * Feeds a horizontal page layer with one equipment page per star and keeps the page control and
 * the arrow buttons in step with it. refreshData starts a round: numOfPages counts the pages the
 * hero's level opens, the current index is moved into that range and the layer is reloaded, asking
 * nodeOfPageAtIndex for its nodes. A page turn comes back through pageChange, which publishes the
 * index in DataManager, where the page items read it to tell whether they are on show.
 * Notifications about the equipment list and about tutorial steps switch swiping off and on.
 */
#include "game/heroes/screens/HeroEquip2.h"

#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "game/data/hub/DataManager.h"
#include "game/data/guide/GuideStep.h"
#include "game/data/guide/GuideUIData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/heroes/screens/HeroEquipList.h"
#include "game/heroes/screens/HeroEquipPageItem2.h"
#include "game/heroes/screens/HeroEquipText.h"
#include "game/ui/views/VZPageControl.h"
#include "game/ui/views/VZPageLayer.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

const engine::Size kPageSize(330, 460);
// The hero level needed for the page at the same index, in ascending order, so the number of
// levels met is also the index of the first locked page. The number of entries has to match
// kPages.
const int kUnlockLevels[] = {0, 10, 20, 30, 40};
const int kPages = 5;
// The tutorial's element id of the equipment pages.
const int kGuidePages = 2;

bool isUiId(engine::Ref* object, int id)
{
    // A null object or one of another type gives a null cast and so counts as no match.
    auto* value = dynamic_cast<engine::Integer*>(object);
    return value && value->getValue() == id;
}

} // namespace

HeroEquip2* HeroEquip2::create()
{
    return engine::createWithInit<HeroEquip2>();
}

HeroEquip2::HeroEquip2()
    : TabLayer("HeroEquip2")
{
    m_layoutFile = "Hero_Equip2.json";
}

bool HeroEquip2::init()
{
    if (!TabLayer::init()) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_left", true, this,
                                          toucheventselector(HeroEquip2::onBtnLeftEvent));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_right", true, this,
                                          toucheventselector(HeroEquip2::onBtnRightEvent));
    m_pageLayer = VZPageLayer::create(VZPageLayer::kDirectionHorizontal);
    m_pageLayer->setAnchorPoint(engine::Point(0, 0));
    m_pageLayer->setViewSize(kPageSize);
    m_pageLayer->setPosition(32, 29);
    addChild(m_pageLayer);
    m_pageControl = VZPageControl::create();
    m_pageControl->setPosition(196, 21);
    m_pageControl->setTintImage("hero/UI_hero_BTN39.png");
    m_pageControl->setCurrentImage("hero/UI_hero_BTN40.png");
    m_pageControl->setDistance(2);
    // Just a starting value: refreshData replaces it with the count from numOfPages.
    m_pageControl->setPageNum(2);
    m_pageControl->reload();
    addChild(m_pageControl);
    m_pageLayer->setDataSource(this);
    m_pageLayer->setDelegate(this);
    return true;
}

void HeroEquip2::onEnter()
{
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // The handlers capture this, so onExit has to remove them before the tab can be destroyed.
    center->addObserver(this, [this](engine::Ref* object) { onEventShowUI(object); }, "EVENT_SHOW_UI", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onEventRemoveUI(object); }, "EVENT_REMOVE_UI", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { guideStepNotification(object); }, "GUIDE_STEP_MSG",
                        nullptr);
    TabLayer::onEnter();
}

void HeroEquip2::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    TabLayer::onExit();
}

PlayerData* HeroEquip2::hero()
{
    return dynamic_cast<PlayerData*>(getObjData());
}

void HeroEquip2::refreshData(engine::Ref* data)
{
    TabLayer::refreshData(data);
    // numOfPages also stores the unlocked count in DataManager, so it has to run before that count
    // is read on the next line.
    m_pageControl->setPageNum(numOfPages(m_pageLayer));
    const int unlocked = DataManager::shareDataManager()->getCurrentOKEquipPage();
    // Keeps the index on an unlocked page when the hero changes. With 3 pages unlocked, index 4
    // from a stronger hero, index 3 (the unlock page) and the initial -1 all become 2, while 1
    // stays 1.
    if (m_currentPage < 0 || m_currentPage > unlocked - 1) {
        m_currentPage = unlocked - 1;
    }
    m_pageLayer->setCurrentPage(m_currentPage);
    m_pageLayer->reloadData();
    m_pageControl->setCurrentPage(m_currentPage);
    m_pageControl->reload();
}

// A hero of level 25 meets 0, 10 and 20: 3 is stored as the unlocked count and 4 is returned, the
// extra page being the unlock message. From level 40 on all 5 are unlocked and no extra page is
// added. Without a hero the stored count stays as it was.
int HeroEquip2::numOfPages(VZPageLayer*)
{
    PlayerData* player = hero();
    if (!player || !player->getRoleData()) {
        return 0;
    }
    int unlocked = 0;
    for (int level : kUnlockLevels) {
        unlocked += player->getRoleData()->getLV() >= level ? 1 : 0;
    }
    DataManager::shareDataManager()->setCurrentOKEquipPage(unlocked);
    return unlocked < kPages ? unlocked + 1 : kPages;
}

engine::Node* HeroEquip2::nodeOfPageAtIndex(VZPageLayer*, int index)
{
    // The unlocked count equals the index of the first locked page, so this one index gets the
    // message instead of slots. With all 5 unlocked the indexes end at 4 and this branch is not
    // taken.
    if (index == DataManager::shareDataManager()->getCurrentOKEquipPage()) {
        engine::Layer* info = engine::Layer::create();
        info->setContentSize(kPageSize);
        createPageTitle(info, index);
        engine::LabelTTF* message = engine::LabelTTF::create(getPageMessage(index), "Arial", 22, engine::Size(300, 427),
                                                             engine::TextHAlign::Center, engine::TextVAlign::Center);
        message->setColor(engine::Color3B(106, 180, 215));
        message->setPosition(165, 213.5f);
        info->addChild(message);
        return info;
    }
    HeroEquipPageItem2* page = HeroEquipPageItem2::create();
    // updateData dereferences the player, so a hero must be set by now; without one numOfPages
    // reports 0 pages.
    page->updateData(hero(), index);
    return page;
}

void HeroEquip2::pageChange(VZPageLayer*, int index)
{
    m_currentPage = index;
    m_pageControl->setCurrentPage(index);
    // Stored before the notifications go out, so an observer that asks for the current equipment
    // page already gets the new one.
    DataManager::shareDataManager()->setCurrentEquipPage(index);
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->postNotification("EVENT_EQUIP_PAGE_CHAGE");
    WidgetUtils::setButtonVisible(m_rootWidget, "btn_right", m_pageLayer->hasNextPage());
    WidgetUtils::setButtonVisible(m_rootWidget, "btn_left", m_pageLayer->hasFrontPage());
    center->postNotification("EVENT_GUIDE_BTN_CLICK");
}

void HeroEquip2::onBtnLeftEvent(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        m_pageLayer->frontPage();
    }
}

void HeroEquip2::onBtnRightEvent(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        m_pageLayer->nextPage();
    }
}

void HeroEquip2::onEventShowUI(engine::Ref* object)
{
    if (isUiId(object, HeroEquipList::kUiId)) {
        // While the list is up, a swipe cannot leave the page it serves.
        m_pageLayer->setTouchEnabled(false);
    }
}

void HeroEquip2::onEventRemoveUI(engine::Ref* object)
{
    if (isUiId(object, HeroEquipList::kUiId)) {
        m_pageLayer->setTouchEnabled(true);
    }
}

void HeroEquip2::setPagesTouch(bool enabled)
{
    // Swiping is on for both values; the argument reaches the buttons alone.
    m_pageLayer->setTouchEnabled(true);
    WidgetUtils::setButtonEnable(m_pageLayer, enabled);
}

void HeroEquip2::guideStepNotification(engine::Ref* object)
{
    // A step may carry several elements; applyGuideEvent drops those whose id is not that of the
    // pages.
    for (const GuideUIData& element : GuideUIData::readGuideUIData(dynamic_cast<GuideStep*>(object))) {
        applyGuideEvent(element.getID(), element.getEvent());
    }
}

void HeroEquip2::applyGuideEvent(int id, int event)
{
    if (id != kGuidePages) {
        return;
    }
    switch (event) {
    case 3: m_pageLayer->setTouchEnabled(false); break;
    case 4: m_pageLayer->setTouchEnabled(true); break;
    case 6: setPagesTouch(false); break;
    case 7: setPagesTouch(true); break;
    default: break;
    }
}
