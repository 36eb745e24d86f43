/*
 * Builds the city's main menu from tables of ActivityData and answers its buttons. The constructor
 * fills the tables and registers with the ad SDK and the gift connector, init() turns the tables
 * into buttons and loads the header panel, and onEnter() to onExit() is the span in which events
 * refresh the menu. Table buttons carry their entry id as tag, by which later refreshes find them.
 * The free-diamond cool-down is kept in file-level variables and two settings keys, so it outlasts
 * one menu: OnAdware() starts it, tick() counts and ends it.
 */
#include "game/city/VZMainUIMenu.h"

#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/TouchGroup.h"
#include "game/city/GuideManager.h"
#include "game/city/VZAdRewardPayout.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/ActivityText.h"
#include "game/data/hub/DataManager.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RedPointManager.h"
#include "game/data/ShopHooks.h"
#include "game/data/hub/UserData.h"
#include "game/host/AdSettings.h"
#include "game/host/InterfaceManager.h"
#include "game/host/LumraAds.h"
#include "engine/platform/JniHelper.h"
#include "game/host/LumraManager.h"
#include "game/host/LumraWallAd.h"
#include "game/ui/widgets/PictureButtons.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <cstdio>

namespace {

const int kScreenTouchPriority = 1;
const int kUiWelfare = 310;
const int kUiNotice = 309;
const int kUiEvents = 308;
const int kUiGiftPack = 210;
const int kUiWeeklyPack = 223;
const int kUiMissions = 300;
const int kUiHeroes = 50;
const int kUiSeasonChest = 443;
const int kUiSettings = 220;
const int kUiShop = 70;
const int kUiGiftCalendar = 224;
const int kUiSeasonFloors = 441;
const int kUiTowerFloors = 404;
// Handed to the welfare screen instead of 0 when the sign-in button opened it.
const int kSevenDayTab = -500;
// Source given to the gift-pack screen when the hero gift button opened it; the gift button gives
// 1.
const int kHeroGiftSource = 1003;
const int kMenuZ = 101;
// Tag of a caption inside its button, needed where the text is changed later. It is looked up
// among the button's children, so it doesn't clash with entry id 3.
const int kCaptionTag = 3;
// The two season marks need different tags, because they are added and removed independently on
// the same button.
const int kKeyMarkTag = 100;
const int kChestMarkTag = 200;
// Counted in the units of coolDownUnits(), which run a little slower than seconds: 60 of them last
// about 61.7 seconds.
const int kCoolDownUnits = 60;
const char* const kNoNetwork = "网络连接失败";

// The running cool-down's start; both 0 when none was started in this run.
timeval g_OldTime = {0, 0};
// A free-diamond video may be started.
bool g_bLookAdware = true;

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

engine::Size windowSize()
{
    return engine::Director::getInstance()->getWinSize();
}

bool isOpen(int id)
{
    return UIManager::shareManager()->hasUIObject(id);
}

void remindNoNetwork()
{
    Toast::sharedToast()->showSystemRemind(tr(kNoNetwork));
}

void setSource(UIObject* ui, int source)
{
    // A result that yields no layer is passed over, so callers can hand in what showUIById
    // returned without a check.
    if (auto* layer = screenOf<engine::Layer>(ui)) {
        layer->setSourceId(source);
    }
}

std::string picture(int id, const char* state)
{
    char name[64];
    // Ids are padded to two digits: 4 with "on" gives main2/UI_activity_04_on.png.
    std::snprintf(name, sizeof name, "main2/UI_activity_%02d_%s.png", id, state);
    return name;
}

// Closes every screen over the city and the menu, but not while a tutorial step runs: its
// dialogue or popup may already be open for the next step, which a button pressed through the
// step's highlight leads to.
void closeAllButMain()
{
    if (!GuideManager::shareManager()->getISGuiding()) {
        UIManager::shareManager()->removeAllUiByMain();
    }
}

int statusOf(engine::Ref* connector)
{
    // Without a connector the status is -1, which fails the tests for 1 and 2 that allow the gift
    // to be shown.
    return connector ? ShopHooks::shared().giftStatus(connector) : -1;
}

} // namespace

// The start time is split over two integer keys; initAdware() takes it up only when both are
// non-zero.
const char* const VZMainUIMenu::kAdwareSecKey = "AdwareTimeSec";
const char* const VZMainUIMenu::kAdwareUsecKey = "AdwareTimeUsec";

VZMainUIMenu* VZMainUIMenu::create()
{
    auto* menu = new VZMainUIMenu();
    // On failure the menu was not yet autoreleased, so it is deleted here and the caller gets
    // null.
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

VZMainUIMenu::VZMainUIMenu()
{
    VZLeakUtils::share()->addClass("VZMainUIMenu");
    m_emptyLayer = engine::Layer::create();
    addChild(m_emptyLayer);
    // Has to run before init(), which lays out the buttons from these tables.
    buildTable();
    lumra::LumraAds* ads = LumraManager::getInstance()->getLumraAds();
    ads->initWithAndroid(engine::JniHelper::getJavaVM(), AdSettings::applicationId(), false);
    ads->setDebug(AdSettings::debug());
    // Rewards go to the shared payout object and not to this menu, so one that arrives after the
    // menu is destroyed still has a receiver.
    ads->setRewardEvent(VZAdRewardPayout::shared());
    lumra::LumraWallAd* wall = LumraManager::getInstance()->getLumraWallAd();
    wall->init(AdSettings::wallId());
    wall->setAdMark(AdSettings::wallMark());
    // Wall events do come to this menu, which is why the destructor has to take the pointer back.
    wall->setWallAdEvent(this);
    m_giftConnector = ShopHooks::shared().createMenuGiftConnector();
    // The hook may give no connector; every later use checks for null. The reference taken here is
    // released in the destructor.
    if (m_giftConnector) {
        m_giftConnector->retain();
    }
}

VZMainUIMenu::~VZMainUIMenu()
{
    // Withdrawn first, so the wall ad can't call a menu that is being destroyed.
    LumraManager::getInstance()->getLumraWallAd()->setWallAdEvent(nullptr);
    if (m_giftConnector) {
        // The request is cancelled while the connector is still held; after the release it may no
        // longer exist.
        ShopHooks::shared().cancelGift(m_giftConnector);
        m_giftConnector->release();
    }
    VZLeakUtils::share()->removeClass("VZMainUIMenu");
}

// Fills the tables from which the layout, the red dots and the sign-in button are made. The order
// in a table is the order on screen, counted from the right or from the top. The free-diamond
// entry joins the end of the top row in a window of at least kWideWindow and otherwise the bottom
// row, so it lands in exactly one and a single countdown label is made.
void VZMainUIMenu::buildTable()
{
    using M = VZMainUIMenu;
    const engine::Size small(80, 80);
    // The id chooses picture and tag, the size and the gap after it move the layout on, and the
    // last text lists the red-point ids behind the entry's dot.
    const ActivityData reward{4, "奖励", cccontrol_selector(M::showRewardLayer), small, 20, "17,18,19"};
    const ActivityData notice{3, "公告", cccontrol_selector(M::showNoticeLayer), small, 20, "11,12,13,14,24,27"};
    const ActivityData events{2, "活动", cccontrol_selector(M::showActivityLayer), small, 20, "6,7,8,9"};
    const ActivityData gifts{1, "礼包", cccontrol_selector(M::onMenuShowGiftCharge), small, 20, "4"};
    const ActivityData weekly{5, "每周礼包", cccontrol_selector(M::onSundayMenu), small, 10, "20"};
    const ActivityData heroGift{10, "蓝刀礼包", cccontrol_selector(M::onMenuShowHotGift), small, 10, "20"};
    const ActivityData battle{8, "开始战斗", cccontrol_selector(M::onStartBattle), engine::Size(165, 110), 20, ""};
    const ActivityData heroes{9, "英雄", cccontrol_selector(M::onHeroEquip), small, 20, ""};
    const ActivityData freeReward{13, "免费钻石", cccontrol_selector(M::clickFreeReward), small, 20, ""};
    const ActivityData season{11, "赛季宝箱", cccontrol_selector(M::onSeasonChest), small, 20, ""};
    const ActivityData signIn{6, "签到", cccontrol_selector(M::showRewardLayer), small, 20, "18"};
    const ActivityData freeDiamond{7, "", cccontrol_selector(M::onFreeDiamond), small, 20, ""};
    m_topRow = {reward, notice, events, gifts};
    m_rightColumn = {weekly, heroGift};
    m_bottomRow = {battle, heroes};
    // Decided once per menu: a change of the hook's answer shows when the next menu is built.
    if (ShopHooks::shared().isShowFreeReward()) {
        m_bottomRow.push_back(freeReward);
    }
    m_bottomRow.push_back(season);
    m_signIn = {signIn};
    (windowSize().width >= kWideWindow ? m_topRow : m_bottomRow).push_back(freeDiamond);
    // Holds the entries that have red-point ids, whether or not their button exists at the moment.
    m_badges = {reward, notice, events, gifts, weekly, heroGift, signIn};
}

// The order matters: the two rows create the countdown label that initAdware() shows or hides, and
// initTouXiang() creates the header layer in which the two closing updates look for their labels.
bool VZMainUIMenu::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(windowSize());
    initMainMenus();
    initTouXiang();
    initPushMenuUp();
    initAdware();
    initSettings();
    initAppAd();
    onUpdateVirtualItemData(nullptr);
    onUpdateCombat(nullptr);
    return true;
}

// Subscribes first and then refreshes by hand, because events sent while the menu was off stage
// did not reach it.
void VZMainUIMenu::onEnter()
{
    engine::Layer::onEnter();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    const struct {
        const char* name;
        engine::SEL_CallFuncO handler;
    } observers[] = {
        {"EVENT_VIRTUAL_UPDATE", callfuncO_selector(VZMainUIMenu::onUpdateVirtualItemData)},
        {"EVENT_COMBAT_CHANGE", callfuncO_selector(VZMainUIMenu::onUpdateCombat)},
        {"OSKRA_GIFT_CONECT_FINISH", callfuncO_selector(VZMainUIMenu::connectOskraGiftBack)},
        {"OSKRA_GIFT_DATE2_OK", callfuncO_selector(VZMainUIMenu::date2OskraGiftBack)},
        {"OSKRA_GIFT_DATE_FINISH", callfuncO_selector(VZMainUIMenu::dateFinishOskraGiftBack)},
        {"EVENT_RED_POINT", callfuncO_selector(VZMainUIMenu::updateRedPointStatus)},
        {"EVENT_SEASON_CHEST_CHANGE", callfuncO_selector(VZMainUIMenu::eventUpdateSeasonButton)},
        {"EVENT_SEASON_KEY_CHANGE", callfuncO_selector(VZMainUIMenu::eventUpdateSeasonButton)},
    };
    for (const auto& observer : observers) {
        center->addObserver(this, observer.handler, observer.name, nullptr);
    }
    // The argument is ignored; it is there because the same method serves as the scheduler's
    // callback for retries.
    connectOskraGift(1);
    updateRedPointStatus(nullptr);
    updateSeasonButton();
}

void VZMainUIMenu::onExit()
{
    // Takes back all subscriptions of onEnter() at once; entering again would otherwise register
    // each handler twice.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}

// Makes the button shared by the rows and the column and adds it to the menu; the caller sets its
// position. The "down" picture serves either the pressed or the disabled state, as the flag says,
// and the other state gets an empty name.
engine::ControlButton* VZMainUIMenu::createMenuButton(const ActivityData& entry, bool disabledPicture)
{
    const std::string normal = picture(entry.id, "on");
    const std::string down = picture(entry.id, "down");
    engine::ControlButton* button = createPictureButton(normal, disabledPicture ? "" : down, disabledPicture ? down : "");
    button->setTag(entry.id);
    // At the priority of the screens' own buttons, so a screen opened over the menu is asked first.
    button->setTouchPriority(kScreenTouchPriority);
    // The top right corner is the reference point, so a position names the button's right and
    // upper edge and the rows can grow leftwards.
    button->setAnchorPoint(engine::Point(1, 1));
    button->addTargetWithActionForControlEvents(this, entry.handler, engine::ControlEventTouchUpInside);
    addChild(button, kMenuZ);
    return button;
}

void VZMainUIMenu::addCaption(engine::ControlButton* button, const std::string& caption, int tag)
{
    engine::LabelTTF* label = engine::LabelTTF::create(tr(caption), "Arial", 18);
    // Centred ten units above the lower edge. A tag of -1 marks captions that are not looked up
    // again.
    label->setPosition(engine::Point(button->getContentSize().width / 2, 10));
    button->addChild(label, 3, tag);
}

void VZMainUIMenu::addCountdown(engine::ControlButton* button)
{
    m_countdown = engine::LabelTTF::create("01:00", "Arial", 18, engine::Size(80, 24), engine::TextHAlign::Center,
                                           engine::TextVAlign::Center);
    // Hangs ten units below the button. As its child the label goes when the button goes, and
    // m_countdown is only valid that long.
    m_countdown->setPosition(engine::Point(button->getContentSize().width / 2, -10));
    button->addChild(m_countdown);
}

// Lays the bottom row from the right edge to the left. The battle button ends at the window's
// width W, and its width of 165 plus the gap of 20 puts the next right edge at W - 185; the
// heroes' 80 and 20 lead on to W - 285.
void VZMainUIMenu::initMainMenus()
{
    float x = windowSize().width;
    // The mission is stored as text; empty text converts to 0, which keeps the season closed.
    const bool seasonOpen = std::atoi(DataManager::shareDataManager()->getUserData()->getMissionByType(1).c_str()) > 4024;
    for (const ActivityData& entry : m_bottomRow) {
        // Skipped before x moves, so a closed season leaves no hole in the row.
        if (entry.id == 11 && !seasonOpen) {
            continue;
        }
        engine::ControlButton* button = createMenuButton(entry, false);
        button->setPosition(engine::Point(x, 135));
        if (entry.id == 8) {
            engine::LabelTTF* label = engine::LabelTTF::create(tr(entry.caption), "Arial", 20);
            label->setColor(engine::Color3B(69, 255, 48));
            label->setPosition(engine::Point(15 + button->getContentSize().width / 2, 20));
            button->addChild(label, 3);
            button->setScale(1.1f);
            button->setPositionY(128);
        } else if (entry.id == 7) {
            addCountdown(button);
        } else {
            addCaption(button, entry.caption, -1);
        }
        // Remembered for the season marks; it stays null while the season is closed, and
        // updateSeasonButton() then does nothing.
        if (entry.id == 11) {
            m_seasonButton = button;
        }
        x -= entry.size.width + entry.gap;
    }
}

void VZMainUIMenu::initTouXiang()
{
    m_uiLayer = engine::ui::TouchGroup::create();
    m_uiLayer->setTouchPriority(1);
    addChild(m_uiLayer);
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile("newRes/ui/UI_touxiang.json");
    // Without the layout the header stays empty. The updates look up each label and skip those
    // they don't find, so the menu still works.
    if (!root) {
        return;
    }
    // The panel itself takes no touches; the coin and diamond buttons in it get their own
    // listeners below.
    root->setTouchEnabled(false);
    // Moves the panel to the top left: its origin is its lower edge, so its height is taken off
    // the window's.
    root->setPosition(engine::Point(0, windowSize().height - root->getSize().height));
    m_uiLayer->addWidget(root);
    if (auto* tip = dynamic_cast<engine::ui::Label*>(root->seekWidgetByName("LAB_tip"))) {
        tip->setText(tr("战斗力"));
    }
    if (auto* coins = root->seekWidgetByName("BTN_ICON_jinbi")) {
        coins->addTouchEventListener(this, toucheventselector(VZMainUIMenu::clickCopper));
    }
    if (auto* diamonds = root->seekWidgetByName("BTN_ICON_zuanshi")) {
        diamonds->addTouchEventListener(this, toucheventselector(VZMainUIMenu::clickDiamond));
    }
}

void VZMainUIMenu::onUpdateVirtualItemData(engine::Ref*)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    // Pairs a header label with the save's number for it: 1 for coins and 2 for diamonds.
    const std::pair<const char*, int> labels[] = {{"LAB_jinbi", 1}, {"LAB_zuanshi", 2}};
    for (const auto& entry : labels) {
        if (auto* label = dynamic_cast<engine::ui::Label*>(m_uiLayer->getWidgetByName(entry.first))) {
            label->setText(save->getVirNumberString(entry.second));
        }
    }
}

void VZMainUIMenu::onUpdateCombat(engine::Ref* object)
{
    // init() calls with null just to fill the label; an event that carries an object also has the
    // hero gift checked.
    if (object) {
        eventBuyHeroSucc();
    }
    // Summed anew over all heroes on each call, so the label can't drift from the data; with no
    // heroes it reads 0.
    int combat = 0;
    for (engine::Ref* hero : *DataManager::shareDataManager()->getUserData()->getPlayers()) {
        combat += static_cast<PlayerData*>(hero)->getCombat();
    }
    if (auto* label = dynamic_cast<engine::ui::Label*>(m_uiLayer->getWidgetByName("LAB_zhandouli"))) {
        label->setFontName("Arial");
        label->setText(std::to_string(combat));
    }
}

// Builds the top row from right to left and below it the right column from top to bottom. Entries
// not on offer are left out.
void VZMainUIMenu::initPushMenuUp()
{
    Log* log = Log::sharedLog();
    log->logInfo(3, "VZMainUIMenu::initPushMenuUp() - 1");
    // Must come before the column is built, where an empty value leaves the weekly pack out.
    DataManager::shareDataManager()->setDiscountpacks(isActivitiesOver("Discountpacks"));
    log->logInfo(3, "VZMainUIMenu::initPushMenuUp() - 2");
    const engine::Size window = windowSize();
    float x = window.width - 10;
    for (const ActivityData& entry : m_topRow) {
        log->logInfo(3, "VZMainUIMenu::initPushMenuUp() - 3   start   act.nId:%d", entry.id);
        // Skipped before x changes, so the following button takes the free place.
        if (entry.id == 1 && !ShopHooks::shared().isGiftPackOnOffer()) {
            continue;
        }
        engine::ControlButton* button = createMenuButton(entry, false);
        button->setPosition(engine::Point(x, window.height));
        addCaption(button, entry.caption, -1);
        if (entry.id == 7) {
            addCountdown(button);
        }
        // One step is 80 + 10 + 20 = 110, so right edges lie at the window's width less 10, 120
        // and 230.
        x -= entry.size.width + 10 + entry.gap;
        log->logInfo(3, "VZMainUIMenu::initPushMenuUp() - 3   end   act.nId:%d", entry.id);
    }
    // Starts below the top row. In a window of height H this is H - 110; the row's last gap of 20
    // puts the weekly pack at H - 130. Its height of 80 with 30 for the caption and its own gap of
    // 10 then put the hero gift at H - 250.
    float y = window.height - m_rightColumn.front().size.height - 30;
    float previousGap = m_topRow.back().gap;
    for (const ActivityData& entry : m_rightColumn) {
        log->logInfo(3, "VZMainUIMenu::initPushMenuUp() - 4   start   act.nId:%d", entry.id);
        // The gap is taken off before the entry may be skipped: with no weekly pack the hero gift
        // stands at H - 140.
        y -= previousGap;
        previousGap = entry.gap;
        if (entry.id == 5 && DataManager::shareDataManager()->getDiscountpacks().empty()) {
            continue;
        }
        engine::ControlButton* button = createMenuButton(entry, true);
        std::string caption = entry.caption;
        // The button already hangs in the menu when the hook reports no hero gift, so it has to be
        // removed again. Otherwise the call has set its pictures and replaced the table's caption.
        if (entry.id == 10 && !updateLiBao(button, caption)) {
            button->removeFromParent();
            continue;
        }
        button->setPosition(engine::Point(window.width - 10, y));
        addCaption(button, caption, kCaptionTag);
        y -= entry.size.height + 30;
        log->logInfo(3, "VZMainUIMenu::initPushMenuUp() - 4   end   act.nId:%d", entry.id);
    }
    log->logInfo(3, "VZMainUIMenu::initPushMenuUp() - 5     ");
}

std::string VZMainUIMenu::isActivitiesOver(const std::string& key)
{
    // Offline the answer is empty, which callers can't tell from a value that isn't configured.
    if (!InterfaceManager::isNetConnect()) {
        return "";
    }
    const std::string value = InterfaceManager::getOnlineConfig(key, "", true);
    // The configuration may deliver the word "null" as text; it counts as no value.
    return value == "null" ? "" : value;
}

// Dresses the button for the hero gift now on offer and returns the gift's name through caption.
// With no gift it returns false and leaves button and caption untouched, so the caller decides on
// the removal.
bool VZMainUIMenu::updateLiBao(engine::ControlButton* button, std::string& caption)
{
    std::string heroId;
    std::string giftName;
    if (!ShopHooks::shared().heroGift(heroId, giftName)) {
        return false;
    }
    caption = giftName;
    const std::string normal = "main2/UI_activity_" + heroId + "_on.png";
    const std::string down = "main2/UI_activity_" + heroId + "_down.png";
    button->setBackgroundSpriteForState(createScale9spriteByFileName(normal), engine::ControlStateNormal);
    button->setBackgroundSpriteForState(createScale9spriteByFileName(down), engine::ControlStateDisabled);
    button->setPreferredSize(pictureSize(normal));
    // The hero's id is kept as the button's name, from which eventBuyHeroSucc() later asks whether
    // this gift still stands.
    button->setName(heroId);
    // Finds nothing during the first build, as the caption is added afterwards; on a later change
    // of gift it is relabelled here.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(button->getChildByTag(kCaptionTag))) {
        label->setString(tr(giftName));
    }
    return true;
}

// Replaces the hero gift once the hook answers -1 for the hero the button stands for. The next
// gift takes over the same button and place, or the button goes when there is none.
void VZMainUIMenu::eventBuyHeroSucc()
{
    auto* button = dynamic_cast<engine::ControlButton*>(getChildByTag(10));
    // There may be no such button: no gift was on offer, or showOskraGift() removed it.
    if (!button || ShopHooks::shared().getHeroGiftByRoleId(button->getName()) != -1) {
        return;
    }
    std::string caption;
    if (!updateLiBao(button, caption)) {
        button->removeFromParent();
    }
}

void VZMainUIMenu::initSettings()
{
    engine::ControlButton* button = createPictureButton("main2/UI_main_BTN27.png", "main2/UI_main_BTN28.png", "");
    button->setName("btn_setting");
    button->setPosition(engine::Point(60, 70));
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(VZMainUIMenu::clickSetting),
                                                engine::ControlEventTouchUpInside);
    // Placed at 100, one level below the table buttons.
    addChild(button, 100);
}

void VZMainUIMenu::initAppAd()
{
    // Pictures and handlers stand side by side; a further icon needs just another row here.
    const struct {
        const char* picture;
        float x;
        engine::SEL_CCControlHandler handler;
    } icons[] = {{"icon_chengjiu.png", 150, cccontrol_selector(VZMainUIMenu::clickChengJiu)},
                 {"icon_tuijian.png", 220, cccontrol_selector(VZMainUIMenu::clickTuiJian)}};
    for (const auto& icon : icons) {
        engine::ControlButton* button = createPictureButton(icon.picture, "", "");
        button->setPosition(engine::Point(icon.x, 70));
        button->addTargetWithActionForControlEvents(this, icon.handler, engine::ControlEventTouchUpInside);
        addChild(button, 100);
    }
}

// Brings the dots in line with the red-point data and can be called at any time. A button gains or
// loses its dot only when the state has changed, so repeated calls don't stack dots.
void VZMainUIMenu::updateRedPointStatus(engine::Ref*)
{
    for (const ActivityData& entry : m_badges) {
        engine::Node* button = getChildByTag(entry.id);
        // Entries left out of the layout have no button and are passed over.
        if (!button) {
            continue;
        }
        // The manager gives one status for the whole list, such as "17,18,19"; only 2 shows the
        // dot.
        const bool on = RedPointManager::shareManager()->getRedPointStatus(entry.badgeIds) == 2;
        if (on && !button->getChildByTag(kBadgeTag)) {
            engine::Sprite* dot = engine::Sprite::create("common/ui_common_PIC03.png");
            if (dot) {
                const engine::Size size = button->getContentSize();
                dot->setPosition(engine::Point(size.width - 15, size.height - 30));
                button->addChild(dot, 4, kBadgeTag);
            }
        } else if (!on) {
            button->removeChildByTag(kBadgeTag);
        }
    }
}

// Used by the reward and gift buttons, which do nothing while one of these two screens is open.
bool VZMainUIMenu::isTowerScreenOpen() const
{
    return isOpen(kUiSeasonFloors) || isOpen(kUiTowerFloors);
}

void VZMainUIMenu::showRewardLayer(engine::Ref* sender, engine::ControlEvent)
{
    if (isTowerScreenOpen()) {
        return;
    }
    if (!InterfaceManager::isNetConnect()) {
        remindNoNetwork();
        return;
    }
    // The texts are loaded before the seven-day data is reset and the screen opened; keep this
    // order, as the later steps build on it.
    ActivityText::load(Activity::SevenGift);
    ActivityText::load(Activity::SevenGift1);
    DataManager::shareDataManager()->getUserData()->resetSevenGiftData();
    DataManager::shareDataManager()->getUserData()->resetSevenGiftData1();
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The reward and sign-in buttons share this handler. The sender's tag tells them apart, and a
    // sender that is no node opens tab 0.
    ShopHooks::shared().showActivity(kUiWelfare, node && node->getTag() == kSignInTag ? kSevenDayTab : 0);
}

void VZMainUIMenu::showNoticeLayer(engine::Ref*, engine::ControlEvent)
{
    ShopHooks::shared().showActivity(kUiNotice, 0);
}

void VZMainUIMenu::showActivityLayer(engine::Ref*, engine::ControlEvent)
{
    if (!InterfaceManager::isNetConnect()) {
        remindNoNetwork();
        return;
    }
    // Loads the texts of seven activities and resets their versions before the screen opens, so
    // nothing is opened on a refused, offline press.
    for (Activity activity : {Activity::FirstRecharge, Activity::RechargeRebate, Activity::SevenGift,
                              Activity::SevenGift1, Activity::FestivalReward, Activity::FestivalGift, Activity::Convert}) {
        ActivityText::load(activity);
    }
    ActivityText::resetVersions();
    ShopHooks::shared().showActivity(kUiEvents, 0);
}

void VZMainUIMenu::onMenuShowGiftCharge(engine::Ref*, engine::ControlEvent)
{
    // Asked again on the press, because the offer can have ended since the button was built.
    if (ShopHooks::shared().isGiftPackOnOffer()) {
        setSource(UIManager::shareManager()->showUIById(kUiGiftPack, nullptr), 1);
    }
}

void VZMainUIMenu::onSundayMenu(engine::Ref*, engine::ControlEvent)
{
    // A second press while the pack is open is ignored, so it isn't opened twice.
    if (!isOpen(kUiWeeklyPack)) {
        setSource(UIManager::shareManager()->showUIById(kUiWeeklyPack, nullptr), 1);
    }
}

// Opens the same gift-pack screen as the gift button, but at the hero's page and with its own
// source number.
void VZMainUIMenu::onMenuShowHotGift(engine::Ref*, engine::ControlEvent)
{
    std::string heroId;
    std::string giftName;
    ShopHooks& shop = ShopHooks::shared();
    // The current gift is asked for again instead of being read from the button, whose hero may be
    // out of date.
    if (!shop.isGiftPackOnOffer() || !shop.heroGift(heroId, giftName)) {
        return;
    }
    UIObject* gifts = UIManager::shareManager()->showUIById(kUiGiftPack, nullptr);
    shop.openPageToShow(gifts, shop.getHeroGiftByRoleId(heroId));
    setSource(gifts, kHeroGiftSource);
}

void VZMainUIMenu::onStartBattle(engine::Ref*, engine::ControlEvent)
{
    // Checked before the closing below, which could otherwise remove the very screen that is open.
    if (isOpen(kUiMissions)) {
        return;
    }
    // Closes first and opens second; in the other order the new screen would be closed as well.
    closeAllButMain();
    UIManager::shareManager()->showUIById(kUiMissions, nullptr);
}

void VZMainUIMenu::onHeroEquip(engine::Ref*, engine::ControlEvent)
{
    if (isOpen(kUiHeroes)) {
        return;
    }
    // With no hero there is nothing to equip: the player gets a hint, and open screens are left as
    // they are.
    if (DataManager::shareDataManager()->getUserData()->getPlayers()->count() == 0) {
        Toast::showToast(tr("请先前往英雄酒吧获取英雄").c_str());
        return;
    }
    closeAllButMain();
    UIManager::shareManager()->showUIById(kUiHeroes, nullptr);
}

void VZMainUIMenu::onSeasonChest(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->showUIById(kUiSeasonChest, nullptr);
}

void VZMainUIMenu::clickSetting(engine::Ref*, engine::ControlEvent)
{
    // Without a login token the press leads to the login instead of the settings.
    if (!InterfaceManager::getToken().empty()) {
        UIManager::shareManager()->showUIById(kUiSettings, nullptr);
    } else {
        InterfaceManager::gotoLogin(false, "VZMainUIMenu::clickSetting()");
    }
}

void VZMainUIMenu::clickChengJiu(engine::Ref*, engine::ControlEvent)
{
    InterfaceManager::showAchievements();
}

void VZMainUIMenu::clickTuiJian(engine::Ref*, engine::ControlEvent)
{
    InterfaceManager::startMyMoreApp();
}

// Opens the shop at the given tab, 1 from the coin button and 0 from the diamond button.
void VZMainUIMenu::openShopFromHeader(int tab)
{
    // Played ahead of the checks, so a press that opens nothing is still heard.
    engine::SimpleAudioEngine::getInstance()->playEffect("click.mp3", false);
    engine::Layer* screens = UIManager::shareManager()->getUiLayer();
    // Refuses when the UI layer has more than two children or the shop is already open.
    if ((screens && screens->getChildrenCount() > 2) || isOpen(kUiShop)) {
        return;
    }
    setSource(UIManager::shareManager()->showUIById(kUiShop, engine::Integer::create(tab)), 1);
}

void VZMainUIMenu::clickCopper(engine::Ref*, engine::ui::TouchEventType type)
{
    // The listener gets every phase of a touch; acting on the end alone opens the shop once per
    // press.
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        openShopFromHeader(1);
    }
}

void VZMainUIMenu::clickDiamond(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        openShopFromHeader(0);
    }
}

// Takes up a cool-down saved by an earlier menu or run. A zero in either key means that none is
// stored, and g_OldTime then keeps what it has.
void VZMainUIMenu::initAdware()
{
    const int usec = settings()->getIntegerForKey(kAdwareUsecKey, 0);
    const int sec = settings()->getIntegerForKey(kAdwareSecKey, 0);
    if (usec != 0 && sec != 0) {
        g_OldTime.tv_sec = sec;
        g_OldTime.tv_usec = usec;
        if (coolDownUnits() < 1) {
            settings()->setIntegerForKey(kAdwareUsecKey, 0);
            settings()->setIntegerForKey(kAdwareSecKey, 0);
            settings()->flush();
        }
    }
    // The label is created visible with 01:00, so it has to be hidden here when no start is
    // stored.
    if (m_countdown) {
        m_countdown->setVisible(usec != 0);
    }
}

// Measures the time since g_OldTime, with fractions cut off.
int VZMainUIMenu::coolDownUnits()
{
    const timeval now = DataManager::shareDataManager()->getSystemTime();
    // The microsecond part may be negative and then corrects the seconds: from 10.9 to 12.1 it is
    // 2000 - 800 = 1200 ms.
    const double elapsedMs = static_cast<double>(now.tv_sec - g_OldTime.tv_sec) * 1000.0 +
        static_cast<double>(now.tv_usec - g_OldTime.tv_usec) / 1000.0;
    // One second makes about 0.97 units. After 30 seconds this is 30000 / 3600 * 3.5 = 29.17,
    // returned as 29.
    const double units = elapsedMs / 60 / 60 * 3.5;
    // Both limits are tested before the cast, as converting a double outside the range of int is
    // undefined. A start far in the future gives -1, one more than about twelve days back gives
    // 1000000.
    if (units < -1e6) {
        return -1;
    }
    return units > 1e6 ? 1000000 : static_cast<int>(units);
}

// Clears the values in memory only; the stored keys remain, and the next initAdware() reads them.
void VZMainUIMenu::resetCoolDown()
{
    g_OldTime = {0, 0};
    g_bLookAdware = true;
}

bool VZMainUIMenu::canLookAdware()
{
    return g_bLookAdware;
}

// Starts the cool-down: takes the present time as its start, saves it at once so that it survives
// a restart, and blocks the free-diamond button until tick() allows it again.
void VZMainUIMenu::OnAdware()
{
    g_OldTime = DataManager::shareDataManager()->getSystemTime();
    settings()->setIntegerForKey(kAdwareUsecKey, static_cast<int>(g_OldTime.tv_usec));
    settings()->setIntegerForKey(kAdwareSecKey, static_cast<int>(g_OldTime.tv_sec));
    settings()->flush();
    // Without this a count left from before could end the new cool-down on the next frame.
    m_coolDownCounter = 0;
    g_bLookAdware = false;
    if (m_countdown) {
        m_countdown->setVisible(true);
    }
}

// Shows the units left as seconds: 1 gives 00:59 and 59 gives 00:01. The two limits are handled
// apart, so the formatted number has two digits and fits the buffer; a negative count reads as
// 01:00.
std::string VZMainUIMenu::countdownText(int units)
{
    if (units <= 0) {
        return "01:00";
    }
    if (units >= kCoolDownUnits) {
        return "00:00";
    }
    char text[8];
    std::snprintf(text, sizeof text, "00:%02d", kCoolDownUnits - units);
    return text;
}

// The cool-down ends once: the frame after the counter reached 60 clears the start and the keys.
void VZMainUIMenu::tick(float)
{
    // Tested before the new count is taken, so 00:00 stays on screen for one frame before the
    // label disappears.
    if (m_coolDownCounter >= kCoolDownUnits) {
        // Guards the settings, so they are written and flushed only when a start is really set.
        if (g_OldTime.tv_sec != 0) {
            g_OldTime = {0, 0};
            settings()->setIntegerForKey(kAdwareUsecKey, 0);
            settings()->setIntegerForKey(kAdwareSecKey, 0);
            settings()->flush();
        }
        if (m_countdown) {
            m_countdown->setVisible(false);
        }
        g_bLookAdware = true;
        // Back to 0, so the following frames leave at the idle check below instead of coming
        // through here again.
        m_coolDownCounter = 0;
        return;
    }
    // The idle case on most frames: no cool-down runs, or there is no label to write to.
    if (g_OldTime.tv_sec == 0 || !m_countdown) {
        return;
    }
    m_coolDownCounter = coolDownUnits();
    m_countdown->setString(countdownText(m_coolDownCounter));
}

// Starts the video or says that it is not ready. The press doesn't start the cool-down; that
// happens in OnAdware().
void VZMainUIMenu::onFreeDiamond(engine::Ref*, engine::ControlEvent)
{
    Log::sharedLog()->logInfo(3, "current time :%lld", getCurrentTime());
    if (g_bLookAdware) {
        Log::sharedLog()->logInfo(3, "VZMainUIMenu::onFreeDiamond2(),startAdBuy()");
        InterfaceManager::startAdBuy("");
    } else {
        Log::sharedLog()->logInfo(3, "VZMainUIMenu::onFreeDiamond2(),showToast()");
        Toast::showToast(tr("视频缓存中").c_str());
    }
}

void VZMainUIMenu::clickFreeReward(engine::Ref*, engine::ControlEvent)
{
    lumra::LumraWallAd* wall = LumraManager::getInstance()->getLumraWallAd();
    // The wall can be shown only once it has loaded; until then the press gives a toast.
    if (wall->isLoaded()) {
        Log::sharedLog()->logInfo(3, "VZMainUIMenu::clickFreeReward1(),show()");
        wall->show();
    } else {
        Log::sharedLog()->logInfo(3, "VZMainUIMenu::clickFreeReward1(),showToast()");
        Toast::showToast(tr("视频缓存中").c_str());
    }
}

// This and the four wall events below only write to the log; the menu's state doesn't depend on
// them.
void VZMainUIMenu::wallAdErrorEvent(const std::string& mark, const std::string& message, int code)
{
    Log::sharedLog()->logInfo(3, "VZMainUIMenu::LumraTest::WallErrorCallback %s errMsg=%s,errCode=%d\n", mark.c_str(),
                              message.c_str(), code);
}

void VZMainUIMenu::wallAdShowEvent(const std::string& mark)
{
    Log::sharedLog()->logInfo(3, "VZMainUIMenu::LumraTest::WallShowCallback %s\n", mark.c_str());
}

void VZMainUIMenu::wallAdCloseEvent(const std::string& mark)
{
    Log::sharedLog()->logInfo(3, "VZMainUIMenu::LumraTest::WallCloseCallback %s\n", mark.c_str());
}

void VZMainUIMenu::wallAdClickEvent(const std::string& mark)
{
    Log::sharedLog()->logInfo(3, "VZMainUIMenu::LumraTest::WallClickedCallback %s\n", mark.c_str());
}

void VZMainUIMenu::wallAdLoadEvent(const std::string& mark)
{
    Log::sharedLog()->logInfo(3, "VZMainUIMenu::LumraTest::WallLoadedCallback %s\n", mark.c_str());
}

// Shows the sign-in button while days remain to be claimed, and sets red point 18 from the date of
// the last claim. During the tutorial nothing is changed.
void VZMainUIMenu::querySevenGiftData(int, const std::string& serverDate)
{
    if (GuideManager::shareManager()->getISGuiding()) {
        return;
    }
    const std::string text = DataManager::shareDataManager()->getSevenGiftData();
    const std::vector<std::string> elements = split(text, ";");
    // At least three parts are needed, which means two days, since one part is not a day.
    if (text.empty() || elements.size() < 3) {
        return;
    }
    // Eight parts make 7 days: indices 0 to 6 show the button, and index 7 means that all are
    // claimed.
    const int days = static_cast<int>(elements.size()) - 1;
    UserData* save = DataManager::shareDataManager()->getUserData();
    const int index = save->getSevenGiftIndex();
    const std::string lastClaim = save->getSevenGiftTime();
    // The old button goes before the further checks, so repeated answers don't stack buttons and a
    // finished series leaves none.
    removeChildByTag(kSignInTag);
    if (serverDate.empty()) {
        return;
    }
    RedPointManager* badges = RedPointManager::shareManager();
    // Only the part of the server's date before the first space is compared, so the time of day
    // plays no role. No claim yet, or one on another day, turns the point on.
    if (lastClaim.empty() || lastClaim != split(serverDate, " ").front()) {
        badges->setRedPointStatus(18, 2);
    }
    // All days are claimed: status 1 takes back the 2 that may just have been set.
    if (index > days - 1) {
        badges->setRedPointStatus(18, 1);
        return;
    }
    const ActivityData& entry = m_signIn.front();
    engine::ControlButton* button = createPictureButton(picture(entry.id, "on"), picture(entry.id, "down"), "");
    button->setAnchorPoint(engine::Point(1, 0));
    button->setPosition(engine::Point(windowSize().width - 10, 150));
    button->addTargetWithActionForControlEvents(this, entry.handler, engine::ControlEventTouchUpInside);
    // Gets its own tag, by which it is removed above and recognised in showRewardLayer().
    addChild(button, kMenuZ, kSignInTag);
    addCaption(button, entry.caption, -1);
    updateRedPointStatus(nullptr);
}

// Asks for the gift connection and tries again a second later as long as the hook answers with a
// negative number. Without a connector it does nothing.
void VZMainUIMenu::connectOskraGift(float)
{
    if (m_giftConnector && ShopHooks::shared().connectGift(m_giftConnector) < 0) {
        scheduleOnce(schedule_selector(VZMainUIMenu::connectOskraGift), 1.0f);
    }
}

void VZMainUIMenu::connectOskraGiftBack(engine::Ref* sender)
{
    // The event reaches all observers; only an answer from this menu's own connector counts.
    if (!m_giftConnector || sender != m_giftConnector) {
        return;
    }
    Log::sharedLog()->logInfo(3, "VZMainUIMenu::connectOskraGiftBack().");
    const int status = statusOf(m_giftConnector);
    // The connection being finished is not enough; the gift must also report status 1 or 2.
    if (status == 1 || status == 2) {
        showOskraGift();
    }
}

void VZMainUIMenu::showOskraGift()
{
    // Keeps a second answer from adding a second button, and an ended gift from coming back.
    if (m_oskraGiftButton || m_oskraGiftOver) {
        return;
    }
    Log::sharedLog()->logInfo(3, "VZMainUIMenu::showOskraGift().");
    const engine::Size window = windowSize();
    m_oskraGiftButton = createPictureButton("newRes/ui/main2/UI_activity_12_on.png",
                                            "newRes/ui/main2/UI_activity_12_down.png", "");
    m_oskraGiftButton->setPosition(engine::Point(window.width - 65, window.height / 2));
    m_oskraGiftButton->addTargetWithActionForControlEvents(this, cccontrol_selector(VZMainUIMenu::clickOskraGift),
                                                           engine::ControlEventTouchUpInside);
    addChild(m_oskraGiftButton, kMenuZ);
    addCaption(m_oskraGiftButton, "万圣节大派送", kCaptionTag);
    // The hero gift button gives way to this one; later hero gift updates find no button and
    // return.
    removeChildByTag(10);
}

void VZMainUIMenu::clickOskraGift(engine::Ref*, engine::ControlEvent)
{
    if (isTowerScreenOpen()) {
        return;
    }
    if (!InterfaceManager::isNetConnect()) {
        remindNoNetwork();
        return;
    }
    // Read anew on the press, as the gift may have ended since its button appeared.
    const int status = statusOf(m_giftConnector);
    Log::sharedLog()->logInfo(3, "Oskra gift status : %d", status);
    // Opens the calendar only if neither it nor the notice screen is open.
    if ((status == 1 || status == 2) && !isOpen(kUiNotice) && !isOpen(kUiGiftCalendar)) {
        UIManager::shareManager()->showUIById(kUiGiftCalendar, nullptr);
    }
}

void VZMainUIMenu::date2OskraGiftBack(engine::Ref*)
{
    // This event ends the gift in the same way as the finish event.
    dateFinishOskraGiftBack(nullptr);
}

void VZMainUIMenu::dateFinishOskraGiftBack(engine::Ref*)
{
    if (m_oskraGiftButton) {
        m_oskraGiftButton->removeFromParent();
        // Once removed the button may be destroyed, so the pointer is cleared and a repeated event
        // finds nothing to remove.
        m_oskraGiftButton = nullptr;
    }
    // Set even if no button was shown, so a connection answer that comes late doesn't add one.
    m_oskraGiftOver = true;
}

void VZMainUIMenu::onOskriGiftBetweenTimesCallBack(int action, int result)
{
    if (m_giftConnector) {
        // Handed on with the result ahead of the action, the reverse of the order received here.
        ShopHooks::shared().giftWindowAnswer(m_giftConnector, result, action);
    }
}

void VZMainUIMenu::eventUpdateSeasonButton(engine::Ref*)
{
    updateSeasonButton();
}

// Adds or removes a mark so that it matches shown; calling it again with the same state changes
// nothing.
void VZMainUIMenu::addPulsingMark(engine::ControlButton* button, const char* file, const engine::Point& position, int tag,
                                  bool shown)
{
    if (!shown) {
        button->removeChildByTag(tag);
        return;
    }
    // A mark already there is kept, so its pulse isn't restarted with every event.
    if (button->getChildByTag(tag)) {
        return;
    }
    engine::Sprite* mark = engine::Sprite::create(file);
    if (!mark) {
        return;
    }
    mark->setPosition(position);
    // Fades to opacity 80 in one second and back to 255 in the next, over and over until the mark
    // is removed.
    mark->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::EaseOut::create(engine::FadeTo::create(1, 80), 1),
                                  engine::EaseIn::create(engine::FadeTo::create(1, 255), 1)})));
    button->addChild(mark, 0, tag);
}

// Sets both season marks from the current state of the hooks. It serves the key event, the chest
// event and onEnter(), so it takes nothing from the event itself.
void VZMainUIMenu::updateSeasonButton()
{
    if (!m_seasonButton) {
        return;
    }
    addPulsingMark(m_seasonButton, "season/UI_endless_PIC017.png", engine::Point(47, 141), kKeyMarkTag,
                   ModesHooks::shared().hasNewSeasonKey());
    addPulsingMark(m_seasonButton, "season/UI_endless_PIC016.png", engine::Point(82, 82), kChestMarkTag,
                   ModesHooks::shared().hasNewSeasonChest());
}
