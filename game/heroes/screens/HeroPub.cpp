/*
 * Runs the screen where heroes are looked at, tried and bought. init() turns the configured id
 * list into scroll cells, each carrying either a RoleData or, for an id without one, a plain
 * string. Selecting a cell moves the marker, fills the info panel and stores the RoleData as this
 * layer's user object, from which the buy and try handlers take their hero. A purchase goes from
 * the diamond check through a confirmation alert to onSure() and onBuyRoleClick(). Purchases made
 * elsewhere arrive through "EVENT_COMBAT_CHANGE" and refresh the same cell and panel.
 */
#include "game/heroes/screens/HeroPub.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/storage/UserDefault.h"
#include "engine/scene/LabelTTF.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "game/common/EventInfo.h"
#include "game/common/ItemsCostData.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/data/CityHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/heroes/HeroPurchase.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/ShopHooks.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/selection/HeroTrial.h"
#include "game/heroes/selection/VZBuyRoleAlertPresenter.h"
#include "game/heroes/selection/VZBuyRoleAlertView.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetCreate.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdio>

namespace {

const char* const kSelectedKey = "HERO_SEL_ID_KEY";
const char* const kScrollKey = "HERO_SCL_POS_KEY";
const char* const kFirstHero = "1006";
// The portrait of the heroes not yet released.
const char* const kComingHero = "1011";
const int kStars = 7;
const int kScrollFromIndex = 9;

RoleData* savedHero(engine::Ref* object)
{
    // The cast tells the two kinds of cell apart: a string placeholder, like null, gives null.
    return dynamic_cast<RoleData*>(object);
}

RoleInfoItemData* catalogueOf(RoleData* role)
{
    // Null stands for both a missing role and a role without a catalogue entry, so a non-null
    // result also proves that the role exists.
    return role ? RoleInfoData::create()->getRoleInfoItemData(role->getRoleID()) : nullptr;
}

void remind(const std::string& text)
{
    Toast::sharedToast()->showSystemRemind(text);
}

} // namespace

HeroPub* HeroPub::create()
{
    return engine::createWithInit<HeroPub>();
}

HeroPub::HeroPub()
    : WidgetLayer("HeroPub")
    , m_heroList(split(readHeroJson("hero_pub"), ","))
{
    m_layoutFile = "HeroPub.json";
    m_modal = true;
}

HeroPub::~HeroPub()
{
    // Also drops the alert's observer, which onExit() leaves in place; its callback captures this
    // and must not outlive the layer.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool HeroPub::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", false, this,
                                          toucheventselector(HeroPub::onClickClose));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_try", false, this,
                                          toucheventselector(HeroPub::onClickTry));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_buy", false, this,
                                          toucheventselector(HeroPub::onClickBuy));
    m_scrollView = dynamic_cast<engine::ui::ScrollView*>(m_rootWidget->seekWidgetByName("scl_hero"));
    // The other methods use m_scrollView without a check, so the screen refuses to start without
    // it.
    if (!m_scrollView) {
        Log::sharedLog()->logInfo(3, "HeroPub::init() - no scl_hero");
        return false;
    }
    m_marker = WidgetCreate::createImageView(engine::Size(116, 99), "img_select", 100, engine::Point(0, 0),
                                             "pub/ui_pub_BG02.png");
    m_marker->setTag(kMarkerTag);
    // The anchor lies 10 by 9 units inside the 116 by 99 image. With the offset of (6, 3) in
    // selectHero(), the image's lower left corner ends up 4 units left of and 6 below the cell's
    // position.
    m_marker->setAnchorPoint(engine::Point(10.0f / 116, 9.0f / 99));
    m_scrollView->addChild(m_marker);
    engine::Array* elements = engine::Array::create();
    UserData* save = DataManager::shareDataManager()->getUserData();
    for (const std::string& id : m_heroList) {
        RoleData* role = save->getRoleDataByID(id);
        // An id without a RoleData keeps its place in the list as a string, which createItem()
        // shows with the placeholder portrait.
        elements->addObject(role ? static_cast<engine::Ref*>(role) : engine::String::create(id));
    }
    WidgetUtils::attachScrollViewData(m_scrollView, elements, {0, 106, 90, 10, 0, 0, 10, 0, -2, 2}, this);
    // While guiding is active the list stays where it is, though the hero buttons keep their own
    // touch handling.
    if (CityHooks::shared().isGuiding()) {
        m_scrollView->setTouchEnabled(false);
    }
    return true;
}

void HeroPub::onEnter()
{
    WidgetLayer::onEnter();
    m_scrollView->restoreInnerContainerPosition(kScrollKey);
    // Falls back to the first hero when nothing was saved yet. A saved id that has no cell leaves
    // the selection as it is.
    selectHero(engine::UserDefault::getInstance()->getStringForKey(kSelectedKey, kFirstHero));
    // Registered here and removed in onExit(), so that entering again does not add a second
    // observer.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { eventBuyGiftSuccessed(object); }, "EVENT_COMBAT_CHANGE", nullptr);
}

void HeroPub::onExit()
{
    // The position is saved only when leaving with the game paused, while onEnter() restores
    // whatever was saved last.
    if (CityHooks::shared().pausedGame()) {
        m_scrollView->saveInnerContainerPosition(kScrollKey);
    }
    engine::NotificationCenter::getInstance()->removeObserver(this, "EVENT_COMBAT_CHANGE");
    WidgetLayer::onExit();
}

void HeroPub::attachData(engine::Ref* data)
{
    auto* heroId = dynamic_cast<engine::String*>(data);
    // Opening without a hero id is allowed and changes nothing.
    if (!heroId) {
        return;
    }
    Log::sharedLog()->logInfo(3, "HeroPub::attachData(%s)", heroId->getCString());
    selectHero(heroId->getString());
    engine::ui::Widget* cell = getItem(heroId->getString());
    // Cells with tag 10 and up lie further down the list, so the view jumps to the bottom to bring
    // them into sight.
    if (cell && cell->getTag() > kScrollFromIndex) {
        m_scrollView->scrollToBottom(0.01f, false);
    }
}

bool HeroPub::checkData(int, engine::Ref*)
{
    return true;
}

engine::ui::Widget* HeroPub::createItem(int index, engine::Ref* element)
{
    RoleData* role = savedHero(element);
    const std::string icon = "hero_res/" + std::string(role ? role->getRoleID() : kComingHero) + "icon.png";
    engine::ui::Layout* cell = engine::ui::Layout::create();
    cell->setName("bg");
    cell->setSize(engine::Size(106, 90));
    cell->setTouchEnabled(false);
    // The tag and the user object sit on the cell and not on the button: getItem() searches by the
    // tag, and the selection reads the hero from the user object.
    cell->setTag(index);
    cell->setUserObject(element);
    engine::ui::Button* button = WidgetCreate::createButton(true, "btn_hero", 0, engine::Point(53, 45), icon, icon, "");
    button->setScale(0.88f);
    button->addTouchEventListener(this, toucheventselector(HeroPub::onClickHero));
    cell->addChild(button);
    // Runs after the user object is set, because the lock is decided from it.
    updateItem(cell);
    return cell;
}

void HeroPub::updateItem(engine::ui::Widget* cell)
{
    RoleData* role = savedHero(cell->getUserObject());
    // Placeholders and heroes without a catalogue entry get no lock.
    if (!catalogueOf(role)) {
        return;
    }
    engine::ui::Widget* lock = cell->getChildByName("img_lock");
    // The lock is found by name and changed only if it disagrees with the owned flag, so repeated
    // calls neither stack locks nor remove one twice.
    if (role->getISOwen() && lock) {
        lock->removeFromParent();
    } else if (!role->getISOwen() && !lock) {
        cell->addChild(WidgetCreate::createImageView(engine::Size(80, 80), "img_lock", 2, engine::Point(53, 45),
                                                     "pub/ui_pub_BG05.png"));
    }
}

engine::Array* HeroPub::listScaleX()
{
    return widgetNames({"img_bg"});
}

engine::Array* HeroPub::listAlignLeft()
{
    return widgetNames({"txt_pub_tip"});
}

engine::Array* HeroPub::listAlignRight()
{
    return widgetNames({"btn_close"});
}

engine::Array* HeroPub::listAlignTop()
{
    return widgetNames({"txt_pub_tip", "btn_close"});
}

RoleData* HeroPub::getSelectedHero() const
{
    return savedHero(getUserObject());
}

void HeroPub::onClickHero(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("click.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        // The sender is the button, and its parent is the cell made in createItem().
        selectHero(static_cast<engine::ui::Widget*>(static_cast<engine::Node*>(sender)->getParent()));
    }
}

void HeroPub::selectHero(engine::ui::Widget* cell)
{
    m_marker->setPosition(cell->getPosition() + engine::Point(6, 3));
    updateHeroInfo(cell->getUserObject());
    // A placeholder moves the marker and fills the panel, but the stored hero and the saved id
    // stay with the previous choice. The buy and try buttons are then already hidden and disabled
    // by updateHeroInfo().
    if (RoleData* role = savedHero(cell->getUserObject())) {
        setUserObject(role);
        engine::UserDefault::getInstance()->setStringForKey(kSelectedKey, role->getRoleID());
    }
}

void HeroPub::selectHero(const std::string& heroId)
{
    // An unknown id is ignored, and so is the id of a placeholder, since getItem() matches only
    // cells with a RoleData.
    if (engine::ui::Widget* cell = getItem(heroId)) {
        Log::sharedLog()->logInfo(3, "HeroPub::selectHero(%s)", heroId.c_str());
        selectHero(cell);
    }
}

engine::ui::Widget* HeroPub::getItem(const std::string& heroId) const
{
    // Cell tags run from 0 to the list size minus one. Anything that is no widget or carries no
    // RoleData is passed over.
    for (int tag = 0; tag < static_cast<int>(m_heroList.size()); ++tag) {
        auto* cell = dynamic_cast<engine::ui::Widget*>(m_scrollView->getInnerContainer()->getChildByTag(tag));
        RoleData* role = cell ? savedHero(cell->getUserObject()) : nullptr;
        if (role && role->getRoleID() == heroId) {
            return cell;
        }
    }
    return nullptr;
}

void HeroPub::updateHeroInfo(engine::Ref* object)
{
    RoleData* role = savedHero(object);
    // There are three states: no info shows the placeholder texts and pictures, an unowned hero
    // gets the price and the buy group, and an owned one gets the owned mark. Since info implies a
    // role, the tests below can read the owned flag once info is known to be set.
    RoleInfoItemData* info = catalogueOf(role);
    const std::string id = info ? role->getRoleID() : kComingHero;
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(localised(info ? info->getName() : "暂未开启")), "txt_name");
    data->setObject(engine::String::create(localised(info ? info->getDes() : "期待中。。。")), "txt_info");
    data->setObject(engine::String::create("hero_res/" + id + "__c.png"), "img_hero");
    data->setObject(engine::String::create("hero_res/" + id + "__d.png"), "img_show");
    // The price text is left alone in the other states because showBuyGroup() hides it there.
    if (info && !role->getISOwen()) {
        data->setObject(engine::String::create(std::to_string(info->getPrice())), "txt_money");
    }
    WidgetUtils::attachChildData(m_rootWidget, data);
    showStars(info ? info->getStar() : 0);
    showBuyGroup(info && !role->getISOwen());
    showOwnedGroup(info && role->getISOwen());
}

void HeroPub::showStars(int count)
{
    // The star widgets are numbered from 1: a count of 3 fills "lay_star_1" to "lay_star_3" and
    // empties the other four, and 0 empties them all.
    for (int k = 1; k <= kStars; ++k) {
        char name[16];
        std::snprintf(name, sizeof(name), "lay_star_%d", k);
        setChildVisible(m_rootWidget->seekWidgetByName(name), "img_full", k <= count);
    }
}

void HeroPub::showBuyGroup(bool shown)
{
    for (const char* name : {"btn_try", "btn_buy", "txt_try_tip", "txt_buy_tip", "img_diamond", "txt_money"}) {
        setChildVisible(m_rootWidget, name, shown);
    }
    // Touch is switched along with visibility, so a hidden button cannot start a purchase or a
    // trial.
    for (const char* name : {"btn_try", "btn_buy"}) {
        if (engine::ui::Widget* button = m_rootWidget->seekWidgetByName(name)) {
            button->setTouchEnabled(shown);
        }
    }
}

void HeroPub::showOwnedGroup(bool shown)
{
    setChildVisible(m_rootWidget, "img_get", shown);
    setChildVisible(m_rootWidget, "txt_get_tip", shown);
}

void HeroPub::onClickClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("close.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

// The buy and try buttons click when pressed and act on the selected hero when released.
RoleInfoItemData* HeroPub::releasedOnHero(engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("click.mp3");
    }
    // Null means either another touch phase or a selection without a catalogue entry, so callers
    // need one test, after which getSelectedHero() is known to be set.
    return type == engine::ui::TOUCH_EVENT_ENDED ? catalogueOf(getSelectedHero()) : nullptr;
}

void HeroPub::onClickBuy(engine::Ref*, engine::ui::TouchEventType type)
{
    RoleInfoItemData* info = releasedOnHero(type);
    if (!info) {
        return;
    }
    RoleData* role = getSelectedHero();
    // A result of -1 means that no gift pack belongs to this hero.
    const int gift = ShopHooks::shared().getHeroGiftByRoleId(role->getRoleID());
    DataManager* hub = DataManager::shareDataManager();
    // The price is only checked here; the diamonds are spent after the alert is confirmed. The
    // fourth argument is true just when there is no gift pack to offer instead.
    if (hub->isEnoughVirNumber(kUiId, HeroPurchase::kDiamonds, info->getPrice(), gift == -1, 0)) {
        ShowAlert(info);
    } else if (gift != -1) {
        UIObject* gifts = UIManager::shareManager()->showUIById(kGiftPackUi, nullptr);
        ShopHooks::shared().openPageToShow(gifts, gift);
        if (auto* screen = screenOf<engine::Layer>(gifts)) {
            screen->setSourceId(kUiId);
        }
    }
}

void HeroPub::ShowAlert(RoleInfoItemData* info)
{
    VZBuyRoleAlertView* alert = VZBuyRoleAlertView::openShared();
    // Without an alert no observer is registered, so no answer is left waiting.
    if (!alert) {
        return;
    }
    VZBuyRoleAlertPresenter* presenter = alert->getPresenter();
    presenter->setpalyType(0);
    // The alert is shared, so the parts that this question does not use are hidden before the text
    // is set.
    alert->getBtnPlay()->setVisible(false);
    alert->getLabPlay()->setVisible(false);
    alert->getLabTitle()->setVisible(false);
    alert->getLabSure()->setString(localised("确定"));
    alert->getLabCancle()->setString(localised("取消"));
    presenter->initWithRichData(VZBuyRoleAlertPresenter::priceQuestion(info->getPrice(), info->getName(),
                                                                       engine::Color3B(45, 255, 200)));
    // Added last and removed by the first answer in onSure().
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { onSure(object); }, VZBuyRoleAlertPresenter::kSureEvent, nullptr);
}

void HeroPub::onSure(engine::Ref* object)
{
    // Removed before the answer is looked at, so that a refusal ends the wait too and a later
    // alert is not answered twice.
    engine::NotificationCenter::getInstance()->removeObserver(this, VZBuyRoleAlertPresenter::kSureEvent);
    auto* answer = dynamic_cast<engine::Integer*>(object);
    // Only an Integer of 1 goes on to the purchase; any other object or value is dropped.
    if (answer && answer->getValue() == 1) {
        onBuyRoleClick();
    }
}

// The purchase checks that the owned flag was saved and gives the diamonds back when it was not.
void HeroPub::onBuyRoleClick()
{
    // The alert returns an answer and no hero, so the hero and price are read again from the
    // current selection.
    RoleData* role = getSelectedHero();
    RoleInfoItemData* info = catalogueOf(role);
    if (!info || !HeroPurchase::buyWithDiamonds(kUiId, role, info->getPrice(), 0)) {
        return;
    }
    // Reported only after the purchase went through, with the price that was charged.
    trankEvent(role, info->getPrice());
    // Other listeners learn of the new hero here. The payload is built with this, so that
    // eventBuyGiftSuccessed() can recognise the screen's own message and skip it.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_COMBAT_CHANGE",
                                                                dictBuyHeroData(role->getRoleID(), this));
    remind(localised("购买") + localised("成功") + "!");
    if (engine::ui::Widget* cell = getItem(role->getRoleID())) {
        // The lock goes first, then selecting the cell again switches the panel from the price to
        // the owned mark.
        updateItem(cell);
        selectHero(cell);
    }
}

void HeroPub::trankEvent(RoleData* role, int price) const
{
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::String::create(role->getRoleID()), "hero_id");
    details->setObject(engine::String::create(getItemsString(HeroPurchase::kDiamonds, price)), "items");
    details->setObject(engine::Integer::create(getSourceId()), "ui_id");
    EventInfo("game_pub_hero", role->getRoleID(), getSourceId()).trank(details);
}

void HeroPub::eventBuyGiftSuccessed(engine::Ref* object)
{
    auto* payload = dynamic_cast<engine::Dictionary*>(object);
    // Messages sent by this screen are skipped because onBuyRoleClick() does its own refresh.
    if (!payload || payload->objectForKey("post_obj") == this) {
        return;
    }
    auto* hero = dynamic_cast<engine::String*>(payload->objectForKey("hero"));
    // A message without a hero id, or with one that has no cell here, leaves the screen unchanged.
    engine::ui::Widget* cell = hero && !hero->getString().empty() ? getItem(hero->getString()) : nullptr;
    if (cell) {
        updateItem(cell);
        // The hero gained elsewhere becomes the selected one, replacing the current choice.
        selectHero(cell);
    }
}

void HeroPub::onClickTry(engine::Ref*, engine::ui::TouchEventType type)
{
    RoleInfoItemData* info = releasedOnHero(type);
    if (!info) {
        return;
    }
    // Read after the check above, which has shown that a hero with a catalogue entry is selected.
    // The price and the owned flag are not tested here.
    RoleData* role = getSelectedHero();
    startHeroTrial(role, info);
}
