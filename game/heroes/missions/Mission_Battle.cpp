/*
 * Shows the story chapters as horizontally paged maps with a button for each mission. The page
 * layer asks this class, as its data source, for the page count and for each page, and reports
 * page changes back to it as its delegate. Chapter data says which missions exist, the layout data
 * says where they stand, and the player's progress decides what is visible and playable. Tapping a
 * mission stores it in the hub and opens the hero selection; paging is switched off until that
 * screen is removed.
 */
#include "game/heroes/missions/Mission_Battle.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/BattleHooks.h"
#include "game/data/CityHooks.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/UserData.h"
#include "game/data/missions/VZMissionChapterItemData.h"
#include "game/data/missions/VZMissionChaptersData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/heroes/HeroPanelText.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZPageLayer.h"
#include "game/ui/widgets/WidgetCreate.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kCampaign = "campaign/";
const char* const kJumpNormal = "campaign/ui_ campaign_BTN11.png";
const char* const kJumpPressed = "campaign/ui_ campaign_BTN12.png";
const char* const kNextMarker = "campaign/ui_ campaign_PIC19.png";
const char* const kBossBadge = "campaign/ui_ campaign_PIC20.png";
const int kChestSlots = 2;
const float kJumpGap = 70;

// An object that is null or no Integer counts as a mismatch, so the event handlers can pass on
// whatever they receive.
bool isUiId(engine::Ref* object, int id)
{
    auto* value = dynamic_cast<engine::Integer*>(object);
    return value && value->getValue() == id;
}

bool heroSelectionOpen()
{
    return UIManager::shareManager()->hasUIObject(Mission_Battle::kHeroSelection);
}

// The x of the first of n jump buttons, so that the row is centred on the stage's middle.
float firstJumpX(int count)
{
    // With 3 buttons x is 480 - 1 * 70 = 410, giving 410, 480 and 550. With 2 it is 410 + 35 =
    // 445, giving 445 and 515. Both rows are centred on 480.
    const float x = 480 - static_cast<float>(count / 2) * kJumpGap;
    return count % 2 == 1 ? x : x + kJumpGap / 2;
}

} // namespace

Mission_Battle* Mission_Battle::create(engine::Node* placeholder)
{
    return engine::createWithInit<Mission_Battle>(placeholder);
}

Mission_Battle::Mission_Battle()
    : TabLayer("Mission_Battle")
    , m_chapters(new VZMissionChaptersData())
{
    // Set in the constructor because init() begins with WidgetLayer::init(), which works from the
    // layout settings.
    m_layoutFile = "Battle_battle.json";
    m_layoutTouchPriority = -1;
}

Mission_Battle::~Mission_Battle()
{
    // The observers registered in handToHeroSelection() capture this, so none may outlive the
    // object.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Gives back the reference that came with new in the constructor.
    m_chapters->release();
}

bool Mission_Battle::init(engine::Node*)
{
    // The order matters: the widgets, the chapter records and the page layout must all be there
    // before the page layer starts asking for pages. The first failure ends init().
    if (!WidgetLayer::init() || !m_chapters->init(kMode) || !readJson()) {
        return false;
    }
    const int current = std::atoi(DataManager::shareDataManager()->getCurrentChapter(kMode).c_str());
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_left", true, this,
                                          toucheventselector(Mission_Battle::onClickLeft));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_right", true, this,
                                          toucheventselector(Mission_Battle::onClickRight));
    m_txtTitle = dynamic_cast<engine::ui::Label*>(m_rootWidget->seekWidgetByName("txt_title"));
    m_layChest = m_rootWidget->seekWidgetByName("lay_chest");
    m_txtChestTip = dynamic_cast<engine::ui::Label*>(m_rootWidget->seekWidgetByName("txt_chest_tip"));
    if (m_txtChestTip) {
        WidgetUtils::translateText(m_txtChestTip);
    }
    if (m_layChest) {
        m_layChest->setVisible(false);
    }
    engine::ui::Widget* pages = m_rootWidget->seekWidgetByName("pag_chapter");
    if (!pages) {
        Log::sharedLog()->logInfo(3, "Mission_Battle::init() - no pag_chapter");
        return false;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Position, height and z-order are copied before the placeholder is removed, because the page
    // layer takes over its place and the widget may be gone afterwards.
    const engine::Point at = pages->getPosition();
    const float height = pages->getContentSize().height;
    const int z = pages->getZOrder();
    // The layout is designed 640 high; a window 768 high gives an offset of (768 - 640) / 2 = 64.
    widgetMoveY(m_rootWidget, (window.height - 640) / 2);
    pages->removeFromParent();

    m_pageLayer = VZPageLayer::create(VZPageLayer::kDirectionHorizontal);
    m_pageLayer->setAnchorPoint(engine::Point(0, 0));
    m_pageLayer->setViewSize(engine::Size(window.width, height));
    m_pageLayer->setPosition(at);
    m_pageLayer->setOffDistance(10);
    m_rootWidget->addChild(m_pageLayer, z);
    // The data source and delegate are set before the page is chosen and reloadData() runs, since
    // loading calls back into this object.
    m_pageLayer->setDataSource(this);
    m_pageLayer->setDelegate(this);
    const int last = numOfPages(m_pageLayer) - 1;
    // The last three digits of the chapter ID are its number, counted from 1, while pages count
    // from 0: "1007" means page 6. With only 5 chapters reached it is limited to page 4, and with
    // none the outer max() gives 0.
    m_pageLayer->setCurrentPage(std::max(0, std::min(current % 1000 - 1, last)));
    m_pageLayer->reloadData();
    // While the guide runs, the pages cannot be swiped.
    if (CityHooks::shared().isGuiding()) {
        m_pageLayer->setTouchEnabled(false);
    }
    addJumpButtons();
    return true;
}

void Mission_Battle::addJumpButtons()
{
    // One button for the first chapter and one for every full ten reached: 9 chapters give 1
    // button, 10 give 2, and 23 give 3, labelled 1, 10 and 20.
    const int count = getCurrentChapterCount() / 10 + 1;
    const float x0 = firstJumpX(count);
    for (int i = 0; i < count; ++i) {
        engine::ui::Button* button = engine::ui::Button::create();
        button->loadTextures(kJumpNormal, kJumpPressed, kJumpPressed);
        button->setTouchEnabled(true);
        button->setEnabled(true);
        button->setPressedActionEnabled(true);
        engine::ui::Label* label = engine::ui::Label::create();
        label->setText(i == 0 ? "1" : std::to_string(10 * i));
        label->setColor(engine::Color3B(104, 179, 237));
        label->setFontSize(30);
        label->setPositionY(12);
        button->addChild(label);
        // The tag carries the button's index to onClickJumpChapter(), which turns it back into a
        // page.
        button->setTag(i);
        button->addTouchEventListener(this, toucheventselector(Mission_Battle::onClickJumpChapter));
        button->setPosition(engine::Point(x0 + kJumpGap * static_cast<float>(i), 10));
        m_rootWidget->addChild(button);
        m_jumpButtons.push_back(button);
    }
}

// Leaving this tab is never refused, and neither is entering it.
bool Mission_Battle::checkUnselectTab(engine::ui::Button*)
{
    return true;
}

bool Mission_Battle::checkSelectTab(engine::ui::Button*)
{
    return true;
}

void Mission_Battle::onSelectTab(engine::ui::Button*, int)
{
    Log::sharedLog()->logInfo(3, "Mission_Battle::onSelectTab");
}

void Mission_Battle::onUnselectTab(engine::ui::Button*, int)
{
    Log::sharedLog()->logInfo(3, "Mission_Battle::onUnselectTab");
}

bool Mission_Battle::readJson()
{
    return m_layout.read();
}

// Takes the number from the player's furthest chapter ID: "1012" gives 12. The page count, the
// start page limit and the jump buttons all rest on it.
int Mission_Battle::getCurrentChapterCount()
{
    return std::atoi(DataManager::shareDataManager()->getUserData()->getChapter(kMode).c_str()) % 1000;
}

int Mission_Battle::numOfPages(VZPageLayer*)
{
    // Only chapters the player has reached become pages, so later ones cannot be paged to.
    return getCurrentChapterCount();
}

VZMissionChapterItemData* Mission_Battle::chapterAt(int index) const
{
    engine::Array* chapters = m_chapters->getArrayChapters();
    // The negative test comes first, because -1 cast to unsigned would become a huge index.
    // Callers have to handle the null result.
    if (index < 0 || static_cast<unsigned int>(index) >= chapters->count()) {
        return nullptr;
    }
    return static_cast<VZMissionChapterItemData*>(chapters->objectAtIndex(static_cast<unsigned int>(index)));
}

// Supplies the page layer with one page as wide as its view. Progress may name a chapter the data
// lacks; the page is then blank and logged, so the page count still holds.
engine::Node* Mission_Battle::nodeOfPageAtIndex(VZPageLayer* layer, int index)
{
    engine::Layer* page = engine::Layer::create();
    page->setContentSize(layer->getViewSize());
    VZMissionChapterItemData* chapter = chapterAt(index);
    if (!chapter) {
        Log::sharedLog()->logInfo(3, "Mission_Battle: page %d has no chapter", index);
        return page;
    }
    return createPageLayer(page, chapter, index);
}

engine::Node* Mission_Battle::createPageLayer(engine::Layer* layer, VZMissionChapterItemData* chapter, int index)
{
    const ChapterPage& layout = m_layout.pageFor(index);
    engine::Layer* page = createPageWidget(chapter, layout);
    // The map keeps its own width and is centred in the view: a 960-wide map in a 1136-wide view
    // starts at x 88.
    page->setPositionX((layer->getContentSize().width - layout.size.width) / 2);
    layer->addChild(page);
    return layer;
}

// Pairs the chapter's missions with the layout's places by position in their lists. Surplus
// missions are logged and left out, surplus places stay empty, and a missing background picture
// does not stop the missions from being built.
engine::Layer* Mission_Battle::createPageWidget(VZMissionChapterItemData* chapter, const ChapterPage& layout)
{
    engine::Layer* page = engine::Layer::create();
    page->setContentSize(layout.size);
    engine::Sprite* background = engine::Sprite::create(kCampaign + layout.background);
    if (background) {
        background->setAnchorPoint(engine::Point(0, 0));
        page->addChild(background);
    }
    const std::vector<std::string> missions = chapter->getMissions();
    const size_t places = layout.places.size();
    if (missions.size() > places) {
        Log::sharedLog()->logInfo(3, "Mission_Battle: chapter %s has %zu missions for %zu places",
                                  chapter->getID().c_str(), missions.size(), places);
    }
    for (size_t k = 0; k < missions.size() && k < places; ++k) {
        // Earlier missions are drawn above later ones: with 3 places the orders are 3, 2 and 1.
        // The lowest is 1, so all lie above the background at 0.
        page->addChild(createItem(missions[k], layout.places[k]), static_cast<int>(places - k));
    }
    return page;
}

// Compares the mission with the furthest one reached, as numbers. With 1005 reached, 1004 shows
// its picture and can be played, 1005 also gets the marker, and 1006 has a hidden picture and a
// disabled button.
engine::Layer* Mission_Battle::createItem(const std::string& missionId, const ChapterMissionPlace& place)
{
    const int reached = std::atoi(DataManager::shareDataManager()->getUserData()->getMissionByType(kMode).c_str());
    const int id = std::atoi(missionId.c_str());
    engine::Layer* node = engine::Layer::create();
    node->setName(missionId);
    engine::Sprite* picture = engine::Sprite::create(kCampaign + place.image);
    // Without a picture the node gets an empty size, but the marker, badge and button are still
    // added.
    node->setContentSize(picture ? picture->getContentSize() : engine::Size());
    node->setAnchorPoint(place.anchor);
    node->setPosition(place.position);
    if (picture) {
        picture->setAnchorPoint(place.anchor);
        picture->setVisible(id <= reached);
        node->addChild(picture);
    }
    if (id == reached) {
        if (engine::Sprite* marker = engine::Sprite::create(kNextMarker)) {
            marker->setPosition(place.offset + engine::Point(-1, 18));
            node->addChild(marker, 0, kMarkerTag);
        }
    }
    // A place of type "2" wears its badge until the player has moved past it, so the current
    // mission and later ones show it. Order 3 puts it above the button at 2.
    if (place.type == "2" && id >= reached) {
        if (engine::Sprite* badge = engine::Sprite::create(kBossBadge)) {
            badge->setPosition(place.offset);
            node->addChild(badge, 3, kBadgeTag);
        }
    }
    engine::ControlButton* button = createMissionButton(place, id <= reached);
    // The button carries its mission ID as its user object; onClickBattle() reads it there and
    // ignores a button without one.
    button->setUserObject(engine::String::create(missionId));
    node->addChild(button, 2);
    return node;
}

engine::ControlButton* Mission_Battle::createMissionButton(const ChapterMissionPlace& place, bool playable)
{
    engine::ControlButton* button = nullptr;
    if (place.type == "1") {
        button = WidgetCreate::createButtonCC(false, "btn_mission", 2, place.offset, "campaign/ui_ campaign_PIC15.png",
                                              "campaign/ui_ campaign_PIC15.png", "campaign/ui_ campaign_PIC16.png");
    } else if (place.type == "2") {
        button = WidgetCreate::createButtonCC(false, "btn_mission", 2, place.offset, "campaign/ui_ campaign_PIC17.png",
                                              "campaign/ui_ campaign_PIC17.png", "campaign/ui_ campaign_PIC18.png");
    } else {
        // Any other place type gets a button without pictures, which still reacts to touches when
        // the mission is playable.
        button = WidgetCreate::createButtonCC(false, "btn_mission", 2, place.offset, nullptr, nullptr, nullptr);
    }
    button->setZoomOnTouchDown(false);
    button->setTouchEnabled(playable);
    button->setEnabled(playable);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(Mission_Battle::onClickBattle),
                                                engine::ControlEventTouchUpInside);
    return button;
}

// Keeps the hub's current chapter in step with the visible page, which is how init() finds the
// page again later. An index without a chapter leaves the stored chapter, title and chests as they
// were, but the arrows are still updated.
void Mission_Battle::pageChange(VZPageLayer* layer, int index)
{
    if (VZMissionChapterItemData* chapter = chapterAt(index)) {
        DataManager::shareDataManager()->setCurrentChapter(chapter->getID(), kMode);
        if (m_txtTitle) {
            m_txtTitle->setText(VZLanguage::share()->getString(chapter->getName()));
        }
        showChests(chapter);
    }
    WidgetUtils::setButtonVisible(m_rootWidget, "btn_right", layer->hasNextPage());
    WidgetUtils::setButtonVisible(m_rootWidget, "btn_left", layer->hasFrontPage());
}

// The first two chest items of the chapter; a slot without a known item stays empty.
void Mission_Battle::showChests(VZMissionChapterItemData* chapter)
{
    const std::string chests = chapter->getChests();
    const bool shown = !chests.empty();
    if (m_layChest) {
        m_layChest->setVisible(shown);
    }
    if (m_txtChestTip) {
        m_txtChestTip->setVisible(shown);
    }
    if (!shown || !m_layChest) {
        return;
    }
    const std::vector<std::string> items = split(chests, ";");
    // Becomes false at the first entry that is missing or unknown and stays false, so the slots
    // after it are hidden as well. If the first of two items is unknown, the second is not shown
    // either.
    bool filling = true;
    for (int slot = 1; slot <= kChestSlots; ++slot) {
        char name[32];
        std::snprintf(name, sizeof(name), "img_chest_%d", slot);
        auto* image = dynamic_cast<engine::ui::ImageView*>(m_layChest->seekWidgetByName(name));
        if (!image) {
            break;
        }
        const size_t entry = static_cast<size_t>(slot - 1);
        ItemData* item = filling && entry < items.size()
            ? DataCacheManager::shareManager()->getItemDataByID(std::atoi(items[entry].c_str()))
            : nullptr;
        filling = item != nullptr;
        image->setVisible(filling);
        if (!item) {
            // Goes on instead of breaking, so that the remaining slots are visited and hidden too.
            continue;
        }
        // The frame is looked up first, so an icon that is not in the cache is logged and the
        // image keeps its former texture.
        if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(item->getIcon())) {
            image->loadTexture(item->getIcon(), engine::ui::UI_TEX_TYPE_PLIST);
        } else {
            Log::sharedLog()->logInfo(3, "Mission_Battle::pageChange() - loadTexture(%s) - error",
                                      item->getIcon().c_str());
        }
    }
}

void Mission_Battle::onUIChange(const engine::Size& size)
{
    TabLayer::onUIChange(size);
    if (m_pageLayer) {
        // The pages span the window while the root may be narrower, so they are moved left by the
        // root's side margin: a width of 1136 with a 960-wide root gives 88.
        const float margin = (size.width - m_rootWidget->getContentSize().width) / 2;
        m_pageLayer->setPositionX(m_pageLayer->getPositionX() - margin);
    }
}

engine::Array* Mission_Battle::listAlignLeft()
{
    return widgetNames({"btn_left", "img_info", "txt_award_tip"});
}

engine::Array* Mission_Battle::listAlignRight()
{
    return widgetNames({"btn_right", "txt_chest_tip", "lay_chest"});
}

void Mission_Battle::onClickLeft(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        m_pageLayer->frontPage();
    }
}

void Mission_Battle::onClickRight(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        m_pageLayer->nextPage();
    }
}

void Mission_Battle::onClickJumpChapter(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("click.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED && !heroSelectionOpen()) {
        const int tag = static_cast<engine::Node*>(sender)->getTag();
        // Tag 0 leads to page 0. Tag 2 gives 2 * 10 - 1 = 19, the page of chapter 20, as the
        // button's label says.
        m_pageLayer->jumpToPage(tag > 0 ? tag * 10 - 1 : 0);
    }
}

void Mission_Battle::onClickBattle(engine::Ref* sender, unsigned int)
{
    // A second tap while the hero selection is open is ignored; otherwise the hub's selections
    // would be replaced underneath it.
    if (heroSelectionOpen()) {
        return;
    }
    Log::sharedLog()->logInfo(3, "%s", "Mission_Battle::onClickBattle()");
    auto* missionId = dynamic_cast<engine::String*>(static_cast<engine::Node*>(sender)->getUserObject());
    if (!missionId) {
        return;
    }
    Log::sharedLog()->logInfo(3, "Start battle:%s", missionId->getCString());
    handToHeroSelection(missionId->getString());
}

// The hub's selections in the order the hero selection reads them: the type, the mission of that
// type, its record and the saved line-up of the record's type.
void Mission_Battle::handToHeroSelection(const std::string& missionId)
{
    VZMissionData* mission = VZMissionData::create();
    mission->initWith(missionId);
    MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
    // The saved line-up is looked up by the mission record's own type, whereas the hub is given
    // this tab's kMode.
    lineUp->initWithMissionType(mission->getType());
    const bool coop = BattleHooks::shared().isBlueFight();
    // In a co-op battle a saved line-up of two or more heroes is emptied; a single hero is kept.
    if (coop && lineUp->getDicHeros()->count() > 1) {
        lineUp->getDicHeros()->removeAllObjects();
    }
    DataManager* hub = DataManager::shareDataManager();
    hub->setCurrentMissionType(kMode);
    hub->setCurrentMission(missionId, -1);
    hub->setCurrentMissionData(mission);
    hub->setMissionSelectHeroData(lineUp);
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Both observers are registered before showUIById(), so an event posted during that call is
    // not missed.
    center->addObserver(this, [this](engine::Ref* object) { onEventShowUI(object); }, "EVENT_SHOW_UI", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onEventRemoveUI(object); }, "EVENT_REMOVE_UI", nullptr);
    UIManager::shareManager()->showUIById(kHeroSelection, nullptr);
    // The partner side is told only after the hero selection has been requested here, and only
    // while the host connection stands.
    if (coop && InterfaceManager::isConnectHost()) {
        BattleHooks::shared().enterSelectRole();
    }
}

void Mission_Battle::onEventShowUI(engine::Ref* object)
{
    // Events for other screens are passed over and leave the observer in place. The matching one
    // removes it, so each opening registers afresh.
    if (isUiId(object, kHeroSelection)) {
        engine::NotificationCenter::getInstance()->removeObserver(this, "EVENT_SHOW_UI");
        setPagingTouch(false);
    }
}

void Mission_Battle::onEventRemoveUI(engine::Ref* object)
{
    if (isUiId(object, kHeroSelection)) {
        engine::NotificationCenter::getInstance()->removeObserver(this, "EVENT_REMOVE_UI");
        // Undoes the lock set by onEventShowUI() once the hero selection is gone.
        setPagingTouch(true);
    }
}

// Switches swiping and both arrows together, so neither way of turning pages stays open behind the
// hero selection.
void Mission_Battle::setPagingTouch(bool enabled)
{
    m_pageLayer->setTouchEnabled(enabled);
    for (const char* name : {"btn_right", "btn_left"}) {
        if (engine::ui::Widget* arrow = m_rootWidget->seekWidgetByName(name)) {
            arrow->setTouchEnabled(enabled);
        }
    }
}
