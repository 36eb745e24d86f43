/*
 * Fills a strip with one item per owned hero and writes the selected hero's figures into the
 * adopted widget. Strip items and the root widget carry their PlayerData as user object, which is
 * how taps and refresh events find the hero. A selection ends in selectHero(widget), which records
 * the id, sets the current role index, posts the role change and redraws through updateHeroInfo.
 * init has to run before onEnter, which restores the scroll position and the last selection and
 * starts observing until onExit.
 */
#include "game/heroes/screens/HeroInfoView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "game/common/Log.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ExpData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZRoleAttribute.h"
#include "game/heroes/screens/HeroCombatUp.h"
#include "game/heroes/screens/HeroExperience.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/screens/HeroUpStarLayer.h"
#include "game/data/CityHooks.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetCreate.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

// onEnter binds handlers by position in this array and onExit removes by looping over it, so a new
// name needs its own addObserver call there.
const char* const kObserved[] = {"EVENT_EQUIP_CHANGE", "EVENT_EQUIP_UPGRACE", "EVENT_COMBAT_CHANGE"};
const int kTopStar = 6;

PlayerData* playerOf(engine::ui::Widget* widget)
{
    // Yields null for a missing widget as well as for one whose user object is not a PlayerData.
    return widget ? dynamic_cast<PlayerData*>(widget->getUserObject()) : nullptr;
}

engine::ui::Button* heroButton(engine::ui::Widget* item)
{
    return item ? dynamic_cast<engine::ui::Button*>(item->getChildByName("btn_hero")) : nullptr;
}

bool mayRemember()
{
    // Guards the writes of scroll position and selected id; reading them back in onEnter is not
    // tied to it.
    return CityHooks::shared().pausedGame();
}

std::string format(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

} // namespace

HeroInfoView* HeroInfoView::create(HeroCombatUp* popup, engine::ui::Widget* widget)
{
    auto* view = new HeroInfoView();
    if (!view->init(popup, widget)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

HeroInfoView::HeroInfoView()
    : WidgetLayer("HeroInfoView")
{
}

bool HeroInfoView::init(HeroCombatUp* popup, engine::ui::Widget* widget)
{
    // A null widget is refused before the base class is set up, and create then returns nullptr.
    if (!widget || !WidgetLayer::init()) {
        return false;
    }
    m_rootWidget = widget;
    m_popup = popup;
    m_strip = dynamic_cast<engine::ui::ScrollView*>(widget->getChildByName("scl_hero"));
    // The array is UserData's own and is not retained here. The 120 and 55 passed with it match
    // the item size in createWidgetItem, so change them together.
    m_players = DataManager::shareDataManager()->getUserData()->getPlayers();
    WidgetUtils::attachScrollViewData(m_strip, m_players, {0, 120, 55, 0, 0, 0, 0, 2, 2, 1}, this);
    WidgetUtils::btnAddTouchEventListener(widget, "btn_upStar", true, this,
                                          toucheventselector(HeroInfoView::onUpstarEvent));
    m_btnUpStar = widget->seekWidgetByName("btn_upStar");
    m_btnTip = widget->seekWidgetByName("txt_btn_tip");
    m_imgMax = widget->seekWidgetByName("img_max");
    m_maxTip = widget->seekWidgetByName("txt_max_tip");
    setChildVisible(widget, "img_max", false);
    setChildVisible(widget, "txt_max_tip", false);
    // While guiding is on, the strip itself takes no touches and so cannot be dragged away from
    // its position.
    if (m_strip && CityHooks::shared().isGuiding()) {
        m_strip->setTouchEnabled(false);
    }
    return true;
}

void HeroInfoView::onEnter()
{
    WidgetLayer::onEnter();
    if (m_strip) {
        m_strip->restoreInnerContainerPosition(kScrollKey);
    }
    const std::string remembered = engine::UserDefault::getInstance()->getStringForKey(kSelectedKey, "");
    // The remembered hero may have no item in the strip, in which case the item with tag 0, the
    // first one, is selected. Without a strip the fallback is null and selectHero leaves
    // everything as it is.
    if (remembered.empty() || !selectHero(remembered)) {
        selectHero(m_strip ? dynamic_cast<engine::ui::Widget*>(m_strip->getInnerContainer()->getChildByTag(0)) : nullptr);
    }
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, [this](engine::Ref* object) { onEquipChange(object); }, kObserved[0], nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onEquipUpgrade(object); }, kObserved[1], nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onCombatChange(object); }, kObserved[2], nullptr);
}

void HeroInfoView::onExit()
{
    if (m_strip && mayRemember()) {
        m_strip->saveInnerContainerPosition(kScrollKey);
    }
    // The observers capture this, so they must go when the view leaves the scene; it also keeps a
    // second onEnter from registering them twice.
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    for (const char* name : kObserved) {
        center->removeObserver(this, name);
    }
    WidgetLayer::onExit();
}

engine::ui::Widget* HeroInfoView::createItem(int index, engine::Ref* object)
{
    // An item with this tag is already in the strip: it is refreshed in place, and nullptr tells
    // the caller there is no new item to add.
    if (auto* held = dynamic_cast<engine::ui::Widget*>(m_strip->getInnerContainer()->getChildByTag(index))) {
        updateItem(held, object);
        return nullptr;
    }
    engine::ui::Widget* item = createWidgetItem();
    // The tag is the hero's index in the players array. The lookup above relies on it, and
    // selectHero stores it as the current role index.
    item->setTag(index);
    updateItem(item, object);
    return item;
}

engine::ui::Widget* HeroInfoView::createWidgetItem()
{
    engine::ui::Layout* item = engine::ui::Layout::create();
    item->setName("bg");
    item->setSize(engine::Size(120, 55));
    item->setTouchEnabled(false);
    // These pictures are only a start; updateItem loads the hero's own ones. The name "btn_hero"
    // is what heroButton searches for.
    item->addChild(WidgetCreate::createButton(true, "btn_hero", 0, engine::Point(60, 28),
                                              "hero_res/1002_info_icon_off.png", "hero_res/1002_info_icon_on.png", ""));
    return item;
}

void HeroInfoView::updateItem(engine::ui::Widget* widget, engine::Ref* object)
{
    auto* player = static_cast<PlayerData*>(object);
    // This link is what playerOf, getItemView and selectHero read, so it is set even if the item
    // turns out to have no button.
    widget->setUserObject(player);
    engine::ui::Button* button = heroButton(widget);
    if (!button) {
        return;
    }
    button->addTouchEventListener(this, toucheventselector(HeroInfoView::onSelectHeroEvent));
    const std::string id = heroCatalogueId(player);
    button->loadTextureNormal("hero_res/" + id + "_info_icon_off.png");
    button->loadTexturePressed("hero_res/" + id + "_info_icon_on.png");
}

engine::ui::Widget* HeroInfoView::getItemView(const std::string& id)
{
    if (!m_strip) {
        return nullptr;
    }
    // Searches by catalogue id, passing over children without a player; if two items had the same
    // id, the first would be returned.
    for (engine::Node* child : m_strip->getInnerContainer()->getChildren()) {
        auto* item = dynamic_cast<engine::ui::Widget*>(child);
        if (PlayerData* player = playerOf(item); player && heroCatalogueId(player) == id) {
            return item;
        }
    }
    return nullptr;
}

void HeroInfoView::onSelectHeroEvent(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* button = static_cast<engine::ui::Widget*>(sender);
    // Runs in each touch phase, not only at the beginning, so the later phases of a tap also leave
    // the button focused.
    button->setFocused(true);
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("click.mp3");
        // The button carries no hero itself; its parent is the strip item that does.
        selectHero(dynamic_cast<engine::ui::Widget*>(button->getParent()));
    }
}

void HeroInfoView::selectHero(engine::ui::Widget* widget)
{
    PlayerData* player = playerOf(widget);
    if (!player) {
        return;
    }
    const std::string id = heroCatalogueId(player);
    // Choosing the shown hero again posts no event and redraws nothing. Refreshing the same hero
    // therefore has to go through refreshSelected.
    if (id == m_selectedId) {
        return;
    }
    if (mayRemember()) {
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        settings->setStringForKey(kSelectedKey, id);
        settings->flush();
    }
    if (engine::ui::Button* button = heroButton(widget)) {
        button->setFocused(true);
    }
    // The old item is looked up while m_selectedId still holds the previous id; after the
    // assignment below it could not be found. The id is empty on the first selection.
    if (engine::ui::Button* previous = m_selectedId.empty() ? nullptr : heroButton(getItemView(m_selectedId))) {
        previous->setFocused(false);
    }
    m_selectedId = id;
    // The index is set before the event goes out, so an observer that reads the current role index
    // already gets the new hero.
    DataManager::shareDataManager()->setCurrentRoleIndex(widget->getTag());
    engine::NotificationCenter::getInstance()->postNotification("EVENT_ROLE_CHANGE", player->getRoleData());
    // refreshSelected takes the hero from here when equipment or combat changes.
    m_rootWidget->setUserObject(player);
    // The popup is cleared before updateHeroInfo hands it the new hero's combat value. A refresh
    // of the same hero skips this step.
    if (m_popup) {
        m_popup->clearData();
    }
    updateHeroInfo(player);
}

// The result tells whether the hero has a strip item, not whether the selection changed: it is
// also true for the hero already selected.
bool HeroInfoView::selectHero(const std::string& id)
{
    engine::ui::Widget* item = getItemView(id);
    if (!item) {
        return false;
    }
    selectHero(item);
    return true;
}

void HeroInfoView::updateStars(engine::ui::Widget* widget, const std::string& prefix, int last, int count,
                               const std::string& child)
{
    showStarSlots(widget, prefix, last, count, child);
}

// Redraws the whole panel from the player's current data, for a new selection and for refresh
// events alike. It changes neither the selection nor the current role index.
void HeroInfoView::updateHeroInfo(PlayerData* player)
{
    RoleData* role = player->getRoleData();
    const std::string id = heroCatalogueId(player);
    Log* log = Log::sharedLog();
    log->logInfo(3, "Select Player ID : %s  - 1", id.c_str());
    DataManager::shareDataManager()->setUpStarRoleId(id);
    const int level = role->getLV();
    const int star = role->getStar();
    RoleInfoItemData* info = player->getRoleInfoData();
    const std::string name = info ? localised(info->getName()) : id;
    // The portrait is named after the role id, whereas the strip pictures use the catalogue id.
    const std::string portrait = "hero_res/" + role->getRoleID() + "__c.png";
    const int percent = experiencePercent(level, role->getExp());
    log->logInfo(3, "Select Player ID : %s  - 5", id.c_str());

    VZRoleAttribute* attribute = player->getRoleAttribute();
    // Has to come before the equipment values are read, as this method also runs after equipment
    // has changed.
    attribute->initEquipsAttr();
    int values[3];
    for (int type = 0; type < 3; ++type) {
        // Each figure is equipment plus the hero's own value: 30 and 120 show as 150.
        values[type] = attribute->getEquipAttrValueByType(type) + attribute->getRoleAttrValueByType(type);
    }
    log->logInfo(3, "Select Player ID : %s  - 10", id.c_str());
    updateStars(m_rootWidget, "lay_star_", kTopStar, star, "img_full");

    if (m_popup) {
        m_popup->updateData(player->getCombat());
    }
    // The keys are names of child widgets, so they must match the layout; the experience bar takes
    // an Integer and the others a String.
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(format("LV.%d", level)), "txt_lv");
    data->setObject(engine::Integer::create(percent), "pro_exp");
    data->setObject(engine::String::create(portrait), "img_hero");
    data->setObject(engine::String::create(name), "txt_name");
    data->setObject(engine::String::create(format("%d", player->getCombat())), "txt_power_num");
    WidgetUtils::attachChildData(m_rootWidget, data);
    log->logInfo(3, "Select Player ID : %s  - 15", id.c_str());

    // The order follows attribute types 0, 1 and 2 in values, so reordering one without the other
    // would swap the figures.
    const char* const groups[] = {"lay_atk", "lay_def", "lay_hp"};
    for (int type = 0; type < 3; ++type) {
        setChildText(m_rootWidget->getChildByName(groups[type]), "txt_num", format("%d", values[type]));
    }
    setChildText(m_rootWidget->getChildByName("lay_crit"), "txt_num", critPercentText(attribute));

    // At five stars the button's tip shows; from six on the maximum tip takes its place.
    const bool top = star >= kTopStar;
    if (m_btnTip) {
        m_btnTip->setVisible(!top);
    }
    if (m_maxTip) {
        m_maxTip->setVisible(top);
    }
    if (m_imgMax) {
        m_imgMax->setVisible(false);
    }
    log->logInfo(3, "Select Player ID : %s  - 20", id.c_str());
}

void HeroInfoView::refreshSelected(const char* traceName)
{
    Log::sharedLog()->logInfo(3, "%s", traceName);
    // Before the first selection the root widget carries no player, and an event then only leaves
    // its trace line.
    if (PlayerData* player = playerOf(m_rootWidget)) {
        updateHeroInfo(player);
    }
}

void HeroInfoView::onEquipChange(engine::Ref*)
{
    refreshSelected("HeroInfoView::onEquipChange()");
}

void HeroInfoView::onEquipUpgrade(engine::Ref*)
{
    refreshSelected("HeroInfoView::onEquipUpgrade()");
}

void HeroInfoView::onCombatChange(engine::Ref*)
{
    refreshSelected("HeroInfoView::onCombatChange()");
}

void HeroInfoView::onUpstarEvent(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("click.mp3");
        return;
    }
    // Opens on release only, and not while the screen is already up, so a second tap does not
    // request it again.
    if (type != engine::ui::TOUCH_EVENT_ENDED || UIManager::shareManager()->hasUIObject(HeroUpStarLayer::kUiId)) {
        return;
    }
    PlayerData* player = playerOf(getItemView(m_selectedId));
    UIObject* ui = UIManager::shareManager()->showUIById(HeroUpStarLayer::kUiId, nullptr);
    // The screen is opened without data and given the hero afterwards; if either is missing,
    // attachData is skipped.
    if (HeroUpStarLayer* screen = screenOf<HeroUpStarLayer>(ui); screen && player) {
        screen->attachData(player);
    }
}
