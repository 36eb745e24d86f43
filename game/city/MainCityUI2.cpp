/*
 * Builds the town from its layout, turns taps on buildings into screens and runs the chores of
 * entering the city. init fills the scroll view and either starts the bulletin download or
 * schedules the notice; both paths lead to openNotice, which runs a second later and picks at most
 * one window. onEnter does the work of each visit and registers for the tutorial's step messages,
 * which scroll or lock the town until onExit. Three process-wide flags outlive the layer and limit
 * some work to once a run, while the scroll position and the more-apps record are kept in the user
 * settings.
 */
#include "game/city/MainCityUI2.h"

#include "engine/armature/Armature.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "game/city/GuideManager.h"
#include "game/city/MainCityUI2AnimationManager.h"
#include "game/common/EventInfo.h"
#include "game/common/HTTPManager.h"
#include "game/common/ItemsCostData.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/SystemInfo.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/ActivityText.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/heroes/EventDetails.h"
#include "game/data/guide/GuideStep.h"
#include "game/data/guide/GuideUIData.h"
#include "game/data/tables/LotteryDataManager.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RedPointManager.h"
#include "game/data/ShopHooks.h"
#include "game/data/hub/UserData.h"
#include "game/host/HttpLogin.h"
#include "game/host/InterfaceManager.h"
#include "game/host/OnLineDataManager.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Three parallel lists matched by position: "list" is the fifth key, so its id is 200 and its
// plate is the fifth text. A building added to one list must be added at the same place in the
// other two, because the loops run over the keys and index the others unchecked.
const char* const kBuildingKeys = "shop,pub,soltmachine,case,list,tower";
const char* const kBuildingIds = "70,212,215,60,200,403";
const char* const kPlateTexts = "商城,英雄酒吧,幸运转盘,抽奖,排行榜,无尽之塔";
const int kPlatformDevice = 7;
// The starting offset for the first entry of a run, and the fallback when no saved position can be
// restored.
const int kFirstScrollX = -255;
const char* const kMoreAppsShownKey = "ShowedZeltAD";
const char* const kMoreAppsDateKey = "ShowZeltADTime";
const char* const kLoginWait = "正在尝试登录，请稍后。";
const char* const kNoNetwork = "网络连接失败";

const int kUiShop = 70;
const int kUiPub = 212;
const int kUiLottery = 215;
const int kUiChestShop = 60;
const int kUiRanking = 200;
const int kUiTowerRoute = 403;
const int kUiTowerHub = 414;
const int kUiNewVersion = 503;
const int kUiNoticeBoard = 309;
const int kNoticeTab = 1200;

// Once a run; cleared by the first entry (a process-wide flag, not saved).
bool g_cityEnteredBefore = true;
bool g_newVersionNoticeShown = false;
bool g_noticeBoardTried = false;

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

// The Chinese text in the code is itself the key that is looked up.
std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

void playEffect(const char* name)
{
    engine::SimpleAudioEngine::getInstance()->playEffect(name, false);
}

engine::Size windowSize()
{
    return engine::Director::getInstance()->getWinSize();
}

// Adds up the combat value of the heroes in the save; an empty list gives 0. The cast is
// unchecked, so the list must hold nothing but PlayerData.
int ownedCombat()
{
    int combat = 0;
    for (engine::Ref* object : *DataManager::shareDataManager()->getUserData()->getPlayers()) {
        combat += static_cast<PlayerData*>(object)->getCombat();
    }
    return combat;
}

// Starts a login and does not resume what the player wanted: the callers return right after it, so
// the building has to be tapped again once a token is there.
void askLogin(const char* reason)
{
    Toast::sharedToast()->showSystemRemind(tr(kLoginWait));
    InterfaceManager::gotoLogin(false, reason);
}

// Accepts a null root, so a failed lookup can be passed straight on and ends as null.
engine::ui::Widget* seek(engine::ui::Widget* root, const std::string& name)
{
    return root ? root->seekWidgetByName(name) : nullptr;
}

} // namespace

const char* const MainCityUI2::kScrollPositionKey = "MAIN_CITY_SCL_POS_KEY";
const char* const MainCityUI2::kNoticeBytesKey = "NOTICE_IMAGE_BYTES_KEY";
const char* const MainCityUI2::kNoticeFile = "XX.png";

// Returns null when init fails. Otherwise the layer is autoreleased, so the caller has to add it
// to a parent or retain it.
MainCityUI2* MainCityUI2::create()
{
    auto* city = new MainCityUI2();
    if (!city->init()) {
        delete city;
        return nullptr;
    }
    city->autorelease();
    return city;
}

// The layout file and touch priority are set here so that they are in place before init runs the
// base class's init.
MainCityUI2::MainCityUI2()
    : WidgetLayer("MainCityUI2")
{
    VZLeakUtils::share()->addClass("MainCityUI2");
    m_layoutFile = "main.ExportJson";
    m_layoutTouchPriority = 1000;
}

MainCityUI2::~MainCityUI2()
{
    // The HTTP client may still be working on the request when the city goes away. Clearing the
    // callback first keeps a late answer from calling into a deleted layer; the release then gives
    // back the reference taken in onHttpRequest.
    if (m_request) {
        m_request->setResponseCallback(nullptr, nullptr);
        m_request->release();
    }
    VZLeakUtils::share()->removeClass("MainCityUI2");
}

// The first flag goes back to true and the others to false, because it reads the other way round:
// true means that the city has not been entered yet in this run.
void MainCityUI2::resetRunFlags()
{
    g_cityEnteredBefore = true;
    g_newVersionNoticeShown = false;
    g_noticeBoardTried = false;
}

bool MainCityUI2::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    // Without a scroll view named "bg" the city still initialises, only without buildings or
    // animations. That is why the other methods test m_city before they use it.
    m_city = dynamic_cast<engine::ui::ScrollView*>(seek(m_rootWidget, "bg"));
    if (m_city) {
        const engine::Size window = windowSize();
        m_city->setSize(window);
        // Centres a town 640 high in the window: a height of 768 moves it up by 64, a height of
        // 640 leaves it at 0.
        m_city->setPositionY((window.height - 640) / 2);
        buildBuildings();
        if (MainCityUI2AnimationManager* animations = MainCityUI2AnimationManager::create()) {
            animations->createBgStill(m_city);
            animations->createBgMove(m_city);
            animations->createBgHero(m_city);
            animations->clear();
        }
    }
    // The text has the form "switch;address". The download starts only if the first field reads as
    // 1 and the second is not empty; "0;address", a single field or an empty text goes straight to
    // the notice.
    const std::vector<std::string> bulletin = split(InterfaceManager::getOnlineConfig("UpdateBulletinJson2", "", false), ";");
    if (bulletin.size() >= 2 && std::atoi(bulletin[0].c_str()) == 1 && !bulletin[1].empty()) {
        m_noticeUrl = bulletin[1];
        onHttpRequest(nullptr);
    } else {
        readyShowNotice(0);
    }
    ShopHooks::shared().checkAdData();
    return true;
}

// Needs m_city, which buildBuilding uses without a check; init calls this only after finding it.
void MainCityUI2::buildBuildings()
{
    const std::vector<std::string> keys = split(kBuildingKeys, ",");
    const std::vector<std::string> plates = split(kPlateTexts, ",");
    for (size_t index = 0; index < keys.size(); ++index) {
        buildBuilding(keys[index], plates[index]);
    }
}

// Dresses one building by the naming scheme of the layout. For "shop" it looks for ani_shop,
// btn_shop and img_name_bg_shop, and each part is skipped on its own if the layout lacks it.
void MainCityUI2::buildBuilding(const std::string& key, const std::string& plate)
{
    engine::Node* inner = m_city->getInnerContainer();
    if (engine::ui::Widget* placeholder = seek(m_city, "ani_" + key)) {
        const std::string name = "ui_main_" + key;
        // The placeholder only lends its position and depth, so both are read before it is
        // removed. It goes away even if the armature could not be made.
        if (engine::Armature* armature = MainCityUI2AnimationManager::playingArmature(name + ".ExportJson", name)) {
            armature->setPosition(placeholder->getPosition());
            inner->addChild(armature, placeholder->getZOrder());
        }
        placeholder->removeFromParent();
    }
    if (auto* button = dynamic_cast<engine::ui::Button*>(seek(m_city, "btn_" + key))) {
        button->addTouchEventListener(this, toucheventselector(MainCityUI2::onClickCity));
        // The button is there just to catch touches; what the player sees is the armature and,
        // while pressing, the light.
        button->setOpacity(0);
        if (engine::Sprite* light = engine::Sprite::createWithSpriteFrameName("ui_main_" + key + "_botton01.png")) {
            light->setPosition(button->getPosition());
            light->setScaleX(button->getScaleX());
            light->setScaleY(button->getScaleY());
            // The light's colour is multiplied by what is already drawn and added to it, so it
            // brightens the building beneath and black parts of the picture change nothing.
            light->setBlendFunc({engine::BlendFactor::DST_COLOR, engine::BlendFactor::ONE});
            light->setVisible(false);
            inner->addChild(light, button->getZOrder());
            // Ties the light to its button, which is how onClickCity finds the right one to switch
            // on and off.
            button->setUserObject(light);
        }
    }
    if (auto* plateImage = dynamic_cast<engine::ui::ImageView*>(seek(m_city, "img_name_bg_" + key))) {
        plateImage->setScaleX(1.1f);
        const engine::Size size = plateImage->getSize();
        // The label gets the plate's size as its text box, so the centred text stays in the middle
        // of the plate whatever the length of the translation.
        engine::LabelTTF* label = engine::LabelTTF::create(tr(plate), "Arial", 19, size, engine::TextHAlign::Center,
                                                           engine::TextVAlign::Center);
        label->setAnchorPoint(engine::Point(0.5f, 0.5f));
        label->setPosition(engine::Point(plateImage->getPositionX(), plateImage->getPositionY() + 6));
        label->setColor(engine::Color3B(86, 235, 89));
        m_city->addChild(label, plateImage->getZOrder());
    }
}

engine::Array* MainCityUI2::listScaleX()
{
    engine::Array* names = engine::Array::create();
    names->addObject(engine::String::create("top"));
    return names;
}

void MainCityUI2::onEnter()
{
    WidgetLayer::onEnter();
    HttpLogin::sharedManager()->logIn(kPlatformDevice, SystemInfo::getDeviceId(), nullptr);
    // True here means the first entry of the run. That entry ignores a saved scroll position and
    // refreshes the activities; later entries restore the position and fall back to the start
    // offset if that fails.
    if (g_cityEnteredBefore) {
        if (m_city) {
            scrollToX(m_city, kFirstScrollX);
        }
        g_cityEnteredBefore = false;
        refreshActivities();
    } else if (m_city && !m_city->restoreInnerContainerPosition(kScrollPositionKey)) {
        scrollToX(m_city, kFirstScrollX);
    }
    askActivityWindows();
    RedPointManager* badges = RedPointManager::shareManager();
    // These badges are worked out anew by the manager, while the two below are simply set to 1 on
    // each entry.
    for (int id : {17, 6, 7, 8, 9}) {
        badges->checkRedPointStatus(id);
    }
    badges->setRedPointStatus(18, 1);
    badges->setRedPointStatus(19, 1);
    InterfaceManager::queryTime(-10000, "", false, nullptr);
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Both observers are removed in onExit, so the layer hears the tutorial only while it is on
    // stage.
    center->addObserver(this, callfuncO_selector(MainCityUI2::guideStepNotification), GuideStep::kStepMsg, nullptr);
    center->addObserver(this, callfuncO_selector(MainCityUI2::guideStepFinishNotification), GuideStep::kStepFinishMsg,
                        nullptr);
    // Runs before the delayed openNotice, which therefore already knows whether the more-apps page
    // was started on this visit.
    if (!UIManager::shareManager()->hasUIObject(kUiNoticeBoard)) {
        showQuorvaAd();
    }
    if (!ModesHooks::shared().seasonChestRoom()) {
        Toast::showToast(tr("赛季宝箱已达到上限").c_str());
    }
    trankEvent();
}

void MainCityUI2::onExit()
{
    // Saves the position that onEnter restores. When getPausedGame is false the earlier saved
    // value stays as it was.
    if (GuideManager::shareManager()->getPausedGame() && m_city) {
        m_city->saveInnerContainerPosition(kScrollPositionKey);
    }
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Has to mirror the registrations in onEnter; an observer left behind would be called after
    // the layer has gone.
    center->removeObserver(this, GuideStep::kStepMsg);
    center->removeObserver(this, GuideStep::kStepFinishMsg);
    WidgetLayer::onExit();
}

// The first entry of a run reads the activity texts afresh (the rebate texts only online) and
// starts afresh those whose version changed.
void MainCityUI2::refreshActivities()
{
    if (InterfaceManager::isNetConnect()) {
        ActivityText::load(Activity::FirstRecharge);
        ActivityText::load(Activity::RechargeRebate);
    }
    for (Activity activity : {Activity::SevenGift, Activity::SevenGift1, Activity::FestivalReward, Activity::FestivalGift,
                              Activity::Convert}) {
        ActivityText::load(activity);
    }
    // Comes after the loads, so that the versions are compared on the texts just read.
    ActivityText::resetVersions();
    for (const char* key : {"bannerbegin", "Advertisingbegin"}) {
        InterfaceManager::getOnlineConfig(key, "15", true);
    }
    InterfaceManager::getOnlineConfig("AdvertisingFrequency", "3", true);
}

// Asks for each activity whether the present lies between its two times, which are the third and
// fourth fields of the text. "a;b;c;d" asks about c and d; an empty text or one with fewer than
// four fields is skipped. The negative number tells the two questions apart.
void MainCityUI2::askActivityWindows()
{
    const struct {
        std::string text;
        int action;
    } windows[] = {{DataManager::shareDataManager()->getConvertData(), -1100},
                   {DataManager::shareDataManager()->getFestivalGiftData(), -600}};
    for (const auto& window : windows) {
        const std::vector<std::string> elements = split(window.text, ";");
        if (!window.text.empty() && elements.size() >= 4) {
            InterfaceManager::isBetweenTimes(elements[2], elements[3], window.action, false, this);
        }
    }
}

void MainCityUI2::setMainSceneBtnTouch(bool) {}

// Takes the key out of the widget name and uses its place in the key list to pick the id:
// "btn_tower" gives "tower", index 5, and so 403. The 0 for an unknown name matches no case in
// onClickCity, so such a tap opens nothing.
int MainCityUI2::viewIdByName(const std::string& widgetName)
{
    const std::string key = WidgetUtils::getTypeByName(widgetName).name;
    const std::vector<std::string> keys = split(kBuildingKeys, ",");
    const std::vector<std::string> ids = split(kBuildingIds, ",");
    for (size_t index = 0; index < keys.size(); ++index) {
        if (keys[index] == key) {
            return std::atoi(ids[index].c_str());
        }
    }
    return 0;
}

// The light goes on at the start of a touch and stays on while the finger moves. Both an end and a
// cancel switch it off, but only an end goes on to open the screen.
void MainCityUI2::onClickCity(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button) {
        return;
    }
    auto* light = dynamic_cast<engine::Node*>(button->getUserObject());
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("select.mp3");
        if (light) {
            light->setVisible(true);
        }
        return;
    }
    if (type == engine::ui::TOUCH_EVENT_MOVED) {
        return;
    }
    if (light) {
        light->setVisible(false);
    }
    if (type != engine::ui::TOUCH_EVENT_ENDED) {
        return;
    }
    UIManager* registry = UIManager::shareManager();
    switch (viewIdByName(button->getName())) {
    case kUiShop:
        // The shop opens only once the product information has arrived. Until then a tap asks for
        // it again and shows the network message, so a later tap can succeed.
        if (ShopHooks::shared().skuOnCallback()) {
            registry->showUIById(kUiShop, nullptr);
        } else {
            InterfaceManager::getSkusInfo();
            Toast::showToast(tr(kNoNetwork).c_str());
        }
        break;
    case kUiRanking:
        showRank();
        break;
    case kUiPub:
        // The source id is set after the screen has been opened, and only if there is a screen to
        // set it on.
        if (auto* pub = screenOf<engine::Layer>(registry->showUIById(kUiPub, nullptr))) {
            pub->setSourceId(1);
        }
        break;
    case kUiLottery:
        showLottery();
        break;
    case kUiTowerRoute:
        showEndlessTower();
        break;
    case kUiChestShop:
        registry->showUIById(kUiChestShop, nullptr);
        break;
    default:
        break;
    }
}

// Passes the gates in order: progress, network, login token, season data. The first that fails
// shows its own message or starts the login and ends the call, so nothing opens and no scores are
// uploaded.
void MainCityUI2::showEndlessTower()
{
    DataManager* data = DataManager::shareDataManager();
    // Set before the gates, so the mission type stays 1 even if the tower is then refused.
    data->setCurrentMissionType(1);
    // An empty or non-numeric mission reads as 0 and counts as locked.
    const int progress = std::atoi(data->getUserData()->getMission().c_str());
    Log::sharedLog()->logInfo(3, "=====  玩家当前关卡进度为   %d", progress);
    // The limit itself is still locked: 4024 is refused and 4025 gets through.
    if (progress <= kTowerLockedProgress) {
        Toast::showToast(tr("通关第五章解锁").c_str());
        return;
    }
    if (!InterfaceManager::isNetConnect()) {
        Toast::showToast(tr(kNoNetwork).c_str());
        return;
    }
    if (InterfaceManager::getToken().empty()) {
        askLogin("MainCityUI2::showEndlessTower()");
        return;
    }
    const std::string season = ModesHooks::shared().seasonOnlineData();
    if (season.empty()) {
        ModesHooks::shared().showSeasonOnlineError();
        return;
    }
    // Stored before the hub opens, so the data is in place when the screen is built. The
    // building's id 403 only selects this method; the screen opened is 414.
    data->setSeasonNowData(season);
    UIManager::shareManager()->showUIById(kUiTowerHub, nullptr);
    uploadEndlessScore();
}

void MainCityUI2::uploadEndlessScore()
{
    ModesHooks::shared().uploadLocalTowerScores();
}

// Needs the network and a login token. The summed combat value is sent to the leaderboard before
// the ranking screen opens; without a token nothing is sent.
void MainCityUI2::showRank()
{
    if (!InterfaceManager::isNetConnect()) {
        playEffect("select.mp3");
        Toast::showToast(tr(kNoNetwork).c_str());
        return;
    }
    const int combat = ownedCombat();
    InterfaceManager::isLoginFacebook();
    if (InterfaceManager::getToken().empty()) {
        askLogin("MainCityUI2::showRank()");
        return;
    }
    Log::sharedLog()->logInfo(3, "InterfaceManager::putLBoard(%s,%d)", "RVQ_ATTACK", combat);
    InterfaceManager::putLBoard("RVQ_ATTACK", combat);
    UIManager::shareManager()->showUIById(kUiRanking, nullptr);
}

void MainCityUI2::showLottery()
{
    // The current lottery data has to be set before the screen is opened, so that it does not
    // start with the data of an earlier lottery.
    DataManager::shareDataManager()->setLotterytData(LotteryDataManager::share()->getCurrentLotterData());
    UIManager::shareManager()->showUIById(kUiLottery, nullptr);
}

void MainCityUI2::showQuorvaAd()
{
    if (!GuideManager::shareManager()->getPausedGame()) {
        return;
    }
    const std::string today = getSysDate(TimeFormatYearFirst, TimeSepDash);
    const std::string shownOn = settings()->getStringForKey(kMoreAppsDateKey, "");
    // The page is due if no day is stored, if the stored day is not today, or if the shown mark is
    // not 1. After it has been started, day and mark are both saved, so a second call on the same
    // day does nothing.
    if (shownOn.empty() || shownOn != today || settings()->getIntegerForKey(kMoreAppsShownKey, 0) != 1) {
        InterfaceManager::startMyMoreApp();
        // Belongs to this layer and is not saved; openNotice reads it to hold back the notice
        // board.
        m_moreAppsShown = true;
        settings()->setIntegerForKey(kMoreAppsShownKey, 1);
        settings()->setStringForKey(kMoreAppsDateKey, today);
        settings()->flush();
    }
}

// The reason is only logged: 0 means no bulletin to fetch, 1 no response, 2 a status other than
// 200, 3 a picture that could not be stored. In each case the notice still follows.
void MainCityUI2::readyShowNotice(int reason)
{
    Log::sharedLog()->logInfo(3, "MainCityUI2::readyShowNotice(%d)", reason);
    scheduleNotice();
}

void MainCityUI2::scheduleNotice()
{
    // Once the board has had its turn in this run, nothing more is scheduled, and that includes
    // the new-version notice.
    if (!g_noticeBoardTried) {
        scheduleOnce(schedule_selector(MainCityUI2::openNotice), 1.0f);
    }
}

// Shows one window at most, the new-version notice before the board. Returning during the
// tutorial, after the version notice or without notice support leaves g_noticeBoardTried false, so
// a later city can try again.
void MainCityUI2::openNotice(float)
{
    Log::sharedLog()->logInfo(3, "MainCityUI2::openNotice()");
    if (GuideManager::shareManager()->getISGuiding()) {
        return;
    }
    UIManager* registry = UIManager::shareManager();
    if (!g_newVersionNoticeShown && OnLineDataManager::sharedManager()->getOnlineConfig("new_vesion_notice", "") == "1") {
        registry->showUIById(kUiNewVersion, nullptr);
        g_newVersionNoticeShown = true;
        return;
    }
    if (!registry->supportNoticeUI()) {
        return;
    }
    // Set before the more-apps test, so a visit that started the more-apps page uses up the
    // board's turn for this run.
    g_noticeBoardTried = true;
    if (m_moreAppsShown) {
        return;
    }
    ShopHooks::shared().showActivity(kUiNoticeBoard, kNoticeTab);
}

void MainCityUI2::onHttpRequest(engine::Ref*)
{
    // A repeated call replaces the earlier request. Its callback is cleared first, so an answer
    // still on its way is not taken for the new one.
    if (m_request) {
        m_request->setResponseCallback(nullptr, nullptr);
        m_request->release();
    }
    m_request = engine::HttpRequest::create();
    // Keeps the request alive past this call; the destructor or the next call releases it.
    m_request->retain();
    m_request->setUrl(m_noticeUrl);
    m_request->setRequestType(engine::HttpRequest::Type::kHttpGet);
    m_request->setTag(m_requestTag);
    m_request->setResponseCallback(this, httpresponse_selector(MainCityUI2::onHttpRequestCompleted));
    engine::HttpClient::getInstance()->send(m_request);
}

// Only a whole picture replaces the stored one: it is written beside it and renamed over it.
void MainCityUI2::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response)
{
    Log::sharedLog()->logInfo(3, "MainCityUI2::onHttpRequestCompleted() - %d", 1);
    if (!response) {
        readyShowNotice(1);
        return;
    }
    Log::sharedLog()->logInfo(3, "MainCityUI2::onHttpRequestCompleted() - %d", 2);
    if (response->getResponseCode() != 200) {
        readyShowNotice(2);
        return;
    }
    Log::sharedLog()->logInfo(3, "MainCityUI2::onHttpRequestCompleted() - %d", 3);
    // A response without a request gets an empty tag. With a tag other than ours the method
    // returns without scheduling a notice, unlike the failures above.
    const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : "";
    if (tag != m_requestTag) {
        return;
    }
    if (!storeCheckedDownload(response, kNoticeFile)) {
        Log::sharedLog()->logInfo(3, "MainCityUI2::onHttpRequestCompleted() %s completed error", tag.c_str());
        readyShowNotice(3);
        return;
    }
    const long length = static_cast<long>(response->getResponseData()->size());
    // Reached only after the picture has been stored, so the flag and the saved byte count
    // describe a file that is there.
    DataManager::shareDataManager()->setIsLoadHttpImg(true);
    settings()->setIntegerForKey(kNoticeBytesKey, static_cast<int>(length));
    settings()->flush();
    DataManager::shareDataManager()->downloadActivityResources();
    scheduleNotice();
    InterfaceManager::queryTime(-1001, "", false, nullptr);
    Log::sharedLog()->logInfo(3, "%s completed %ld", tag.c_str(), length);
}

// Acts only on entries with id 0. The test for m_city here also covers scrollByGuide, which uses
// it unchecked.
void MainCityUI2::guideStepNotification(engine::Ref* object)
{
    auto* step = dynamic_cast<GuideStep*>(object);
    if (!step || !m_city) {
        return;
    }
    for (const GuideUIData& entry : GuideUIData::readGuideUIData(step)) {
        if (entry.getID() == 0) {
            scrollByGuide(entry.getEvent());
        }
    }
}

// Event 3 locks the town against dragging and 4 frees it. Events 5 and 9 free it as well and then
// scroll to their target in 0.75 seconds; other events change nothing.
void MainCityUI2::scrollByGuide(int event)
{
    switch (event) {
    case 3:
        m_city->setTouchEnabled(false);
        break;
    case 4:
        m_city->setTouchEnabled(true);
        break;
    case 5:
        m_city->setTouchEnabled(true);
        m_city->scrollToRight(0.75f, true);
        break;
    case 9:
        m_city->setTouchEnabled(true);
        // The target depends on the window: a height of up to 640 scrolls to 78 percent, a taller
        // one to 75.
        m_city->scrollToPercentHorizontal(windowSize().height <= 640 ? 78 : 75, 0.75f, true);
        break;
    default:
        break;
    }
}

void MainCityUI2::guideStepFinishNotification(engine::Ref* object)
{
    auto* step = dynamic_cast<GuideStep*>(object);
    if (!step) {
        return;
    }
    for (const GuideUIData& entry : GuideUIData::readGuideUIData(step)) {
        // Event 8 on a finished step asks for a login, but only from a player who has no token
        // yet.
        if (entry.getID() == 0 && entry.getEvent() == 8 && InterfaceManager::getToken().empty()) {
            InterfaceManager::gotoLogin(false, "MainCityUI2::guideStepFinishNotification()");
        }
    }
}

// Sends a snapshot of the player on each entry: heroes, story mission and three item counts, with
// the number of heroes as the event's value.
void MainCityUI2::trankEvent()
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    BackPackItemData* keys = getPackItem(5466);
    const std::vector<ItemsCostData> items = {
        {1, save->getVirNumberInt(1)},
        {2, save->getVirNumberInt(2)},
        {5466, keys ? keys->getItemNum() : 0},
    };
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::String::create(getAllHerosString()), "heroes");
    details->setObject(engine::String::create(save->getMissionByType(1)), "id");
    details->setObject(engine::String::create(getItemsString(items)), "items");
    EventInfo("user_info", std::to_string(save->getPlayers()->count()), 1).trank(details);
}

// Walks the list that sortItems builds anew on each call, so fetch the row once and keep it rather
// than asking in a loop. The row is not retained for the caller, who must not release it.
BackPackItemData* getPackItem(int itemId)
{
    DataManager* data = DataManager::shareDataManager();
    for (engine::Ref* object : *data->sortItems(data->getUserData()->getBackPackData()->getDicPackItems())) {
        auto* row = static_cast<BackPackItemData*>(object);
        if (row->getItemID() == itemId) {
            return row;
        }
    }
    return nullptr;
}
