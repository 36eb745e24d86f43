/*
 * Moves the game between city, mission choice and battles under one root layer. setGameStatus
 * latches a target, a later tick tears down the old content, and replaceGameScene calls the enter
 * method that opens the loading screen. The kTrainInDone notification then reaches onStartFinish,
 * which fills the load queue and initialises the battle, and loadingEnd starts the battle or opens
 * the city or mission screens. m_loadingStatus picks the branch in these last two steps,
 * m_missionId carries the battle id to onStartFinish, and m_mission is null while there is no
 * battle layer.
 */
#include "game/app/VZGameScene.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Console.h"
#include "engine/base/Integer.h"
#include "engine/base/Invocation.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "game/app/LoadingLayer.h"
#include "game/app/LoadingLayerUI.h"
#include "game/app/LoadingMissionLayerUI.h"
#include "game/battle/coop/BluetoothHelper.h"
#include "game/battle/SharkAction.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZSpeed.h"
#include "game/city/GuideManager.h"
#include "game/common/Log.h"
#include "game/common/PlatformHelp.h"
#include "game/common/StringUtils.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/guide/GuideData.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/missions/MissionUI2.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/shop/offers/FreeRewardResDown.h"
#include "game/shop/store/GiftChargeLayer.h"
#include "game/shop/store/PurchaseGrants.h"
#include "game/ui/tabs/TabMultiplex.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/TouchPathLayer.h"
#include "game/ui/screens/UIIdTable.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <cstdlib>

namespace {

const int kSceneTag = 6;
const int kUiRootTag = 2;
const int kToastTag = 4;
// The trail is found again by this tag in cleanResCache, as no pointer to it is kept.
const int kTouchTrailTag = 5;
// Children stack by z from back to front: battle 1, UI 10, toasts 20, touch trail 30.
const int kUiRootZ = 10;
const int kToastZ = 20;
const int kTouchTrailZ = 30;
const int kMissionZ = 1;

// Screen ids for UIManager. init registers the creators for 2 and 219, which must happen before
// either screen is shown.
const int kUiCity = 1;
const int kUiLoading = 2;
const int kUiMenu = 3;
const int kUiMissionLoading = 219;
const int kUiGiftPack = 210;
const int kUiMissionScreen = 300;

// Name of the notification that calls onStartFinish.
const char* const kTrainInDone = "ui_main_trainloading_01";
// Battle id that replaces the saved progress while getISTestHero is true.
const char* const kTrialMission = "4001";
// Both ad limits are exclusive: exactly 480 seconds, or progress at mission 4004 itself, is not
// enough.
const float kAdMinSeconds = 480.0f;
const int kAdMinMission = 4004;
const int kGiftPackSource = 1006;

void logStep(const char* step)
{
    Log::sharedLog()->logInfo(3, "%s", step);
}

LoadingLayer* openLoadingScreen()
{
    // The cast turns a missing screen and a screen of another class into the same null, so the
    // caller has a single case to test.
    LoadingLayerUI* ui = dynamic_cast<LoadingLayerUI*>(UIManager::shareManager()->getUIObject(kUiLoading));
    return ui ? ui->getLoadingLayer() : nullptr;
}

} // namespace

VZGameScene* VZGameScene::shareGameScene()
{
    static VZGameScene* root = nullptr;
    if (!root) {
        // The pointer is stored before init runs, so code that init calls can ask for the shared
        // layer and get this object instead of creating a second one.
        root = new VZGameScene();
        root->init();
    }
    return root;
}

engine::Scene* VZGameScene::scene()
{
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(shareGameScene());
    scene->setTag(kSceneTag);
    return scene;
}

VZGameScene::VZGameScene()
{
    // Paired with removeClass in the destructor, so the counter follows the number of live
    // instances.
    VZLeakUtils::share()->addClass("VZGameScene");
}

VZGameScene::~VZGameScene()
{
    VZLeakUtils::share()->removeClass("VZGameScene");
}

// Pure mapping with no side effects. The enter methods pass the same constants themselves, so a
// new status has to be added here, in replaceGameScene and in its enter method.
int VZGameScene::loadingStatusFor(EnumGameSceneStatus status)
{
    switch (status) {
    case kGameSceneStatusCity:
        return kLoadingStatusEnterCity;
    case kGameSceneStatusMission:
        return kLoadingStatusEnterMission;
    case kGameSceneStatusChooseBattle:
        return kLoadingStatusChooseBattle;
    case kGameSceneStatusBluetooth:
        return kLoadingStatusBluetooth;
    case kGameSceneStatusGuideFirst:
        return kLoadingStatusGuideFirst;
    case kGameSceneStatusTowerMission:
        return kLoadingStatusTowerMission;
    case kGameSceneStatusTowerNext:
        return kLoadingStatusTowerNext;
    case kGameSceneStatusSeasonMission:
        return kLoadingStatusSeasonMission;
    case kGameSceneStatusSeasonNext:
        return kLoadingStatusSeasonNext;
    case kGameSceneStatusNone:
        break;
    }
    // Reached for kGameSceneStatusNone, which has no loading screen.
    return 0;
}

bool VZGameScene::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Subscribed before any status is set, so the notification of the first loading screen cannot
    // be missed.
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(VZGameScene::onStartFinish), kTrainInDone, nullptr);
    UIIdTable::setCreator(kUiLoading, &createWrapperWith<LoadingLayerUI>);
    UIIdTable::setCreator(kUiMissionLoading, &createWrapper<LoadingMissionLayerUI>);
    PlatformHelp::loginGameCenter();
    DataManager* data = DataManager::shareDataManager();
    GuideManager* guide = GuideManager::shareManager();
    // The UI root and the toast root are attached once here and stay across status changes;
    // cleanResCache empties the UI through UIManager and leaves its root in place.
    addChild(UIManager::shareManager()->getRootLayer(), kUiRootZ, kUiRootTag);
    addChild(Toast::sharedToast()->getRootNode(), kToastZ, kToastTag);
    schedule(schedule_selector(VZGameScene::tick));
    FreeRewardResDown::getInstance()->startDownRes();
    // Guide type 2 with guide index 0 means no guide step has been passed yet, and this player
    // goes straight into the guided battle instead of the city.
    const bool newGuidedPlayer = data->getGuideType() == 2 && guide->getGuideDataIndex() == 0;
    // This only latches the first status; the loading screen opens after tick has run, when
    // everything above is in place.
    setGameStatus(newGuidedPlayer ? kGameSceneStatusGuideFirst : kGameSceneStatusCity);
    return true;
}

void VZGameScene::onExit()
{
    // Ends the subscription made in init, so no notification is delivered to this layer after it
    // has left the stage.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}

// Safe to call in the middle of a battle callback, because nothing is torn down until tick. Two
// calls before that tick leave only the last status in effect.
void VZGameScene::setGameStatus(EnumGameSceneStatus status)
{
    Log::sharedLog()->logInfo(3, " VZGameScene::setGameStatus    status:%d", status);
    m_currentStatus = status;
    // Set even when the status is the same as before, so asking for the current status again
    // rebuilds it. setCurrentStatus changes the value without this flag and triggers no switch.
    m_statusChanged = true;
}

void VZGameScene::tick(float dt)
{
    // The clock, the payment query, the ad timer and the slow-motion countdown run on each call,
    // before the throttle below, so slow motion does not stretch them.
    DataManager::shareDataManager()->updateServerTime(dt);
    InterfaceManager::queryPayData();
    m_adTimer += dt;
    if (m_slowTime > 0) {
        m_slowTime -= dt;
    }
    // Written as a negation so that a remaining time of exactly 0 also ends the slow motion.
    if (!(m_slowTime > 0) && m_normalFps != m_worldFps) {
        m_worldFps = m_normalFps;
    }
    m_frameAcc += dt;
    // While slowed, calls are dropped until one slow frame's worth of time has gathered. With
    // m_worldFps 15 the limit is about 0.067 s, so steps of 0.025 s run on every third call.
    if (static_cast<double>(m_frameAcc) < 1.0 / static_cast<double>(m_worldFps) && m_worldFps != m_normalFps) {
        return;
    }
    m_frameAcc = 0;
    if (m_mission) {
        // The battle gets the dt of this call alone and not the gathered time. That is what slows
        // it: in the example above it advances 0.025 s for each 0.075 s that pass.
        m_mission->tick(dt);
    }
    UIManager::shareManager()->tick(dt);
    if (!m_statusChanged) {
        return;
    }
    // Cleared before the teardown, so a status set during the teardown or later is latched anew
    // instead of being lost.
    m_statusChanged = false;
    // The two next statuses continue in the battle layer that already exists, so it and its loaded
    // resources must survive the switch.
    if (m_currentStatus != kGameSceneStatusTowerNext && m_currentStatus != kGameSceneStatusSeasonNext) {
        logStep(" VZGameScene::tick -> cleanResCache()  -1");
        cleanResCache();
        logStep(" VZGameScene::tick -> cleanResCache()  -2");
    }
    logStep(" VZGameScene::tick -> cleanResCache()  -3");
    // The rebuild is left to a separate scheduled call, so the new content is not created inside
    // the same tick that removed the old.
    scheduleOnce(schedule_selector(VZGameScene::replaceGameScene), 0);
    logStep(" VZGameScene::tick -> cleanResCache()  -4");
}

void VZGameScene::cleanResCache()
{
    logStep(" VZGameScene::cleanResCache() -1");
    // Entering a normal mission uses a different UI cleanup from the other statuses that get here.
    if (m_currentStatus == kGameSceneStatusMission) {
        logStep(" VZGameScene::cleanResCache() -2");
        UIManager::shareManager()->removeAllUiByMain();
    } else {
        logStep(" VZGameScene::cleanResCache() -3");
        UIManager::shareManager()->removeAllUIObjects();
    }
    logStep(" VZGameScene::cleanResCache() -4");
    if (m_mission) {
        if (VZMissionManager* manager = m_mission->getMissionManager()) {
            // The manager has to leave the mission while the layer still exists; after removeChild
            // the pointer may be dead.
            manager->exitMission();
        }
        removeChild(m_mission, true);
        // tick, runSharkAction and loadingEnd test this pointer, so it must not outlive the
        // removed layer.
        m_mission = nullptr;
    }
    logStep(" VZGameScene::cleanResCache() -8");
    // Only the city adds a trail. Removing it here keeps a second visit to the city from stacking
    // another one on top.
    removeChildByTag(kTouchTrailTag, true);
    engine::SimpleAudioEngine::getInstance()->stopAllEffects();
    engine::SimpleAudioEngine::getInstance()->stopBackgroundMusic(true);
    DataCacheManager::shareManager()->cleanDataCache();
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    engine::TextureCache::getInstance()->removeAllTextures();
    logStep(" VZGameScene::cleanResCache() -16");
}

void VZGameScene::replaceGameScene(float)
{
    logStep("VZGameScene::replaceGameScene   -1");
    unschedule(schedule_selector(VZGameScene::replaceGameScene));
    // Runs between teardown and rebuild, when the instances still counted are those that survived
    // the teardown.
    VZLeakUtils::share()->LogClassleak();
    // Reads the status at the time of this call, so a status set after the teardown is the one
    // entered.
    switch (m_currentStatus) {
    case kGameSceneStatusCity:
        logStep("VZGameScene::replaceGameScene   -2");
        addChild(TouchPathLayer::create(), kTouchTrailZ, kTouchTrailTag);
        logStep("VZGameScene::replaceGameScene   -3");
        enterCity();
        logStep("VZGameScene::replaceGameScene   -4");
        break;
    case kGameSceneStatusMission:
        enterMission();
        break;
    case kGameSceneStatusChooseBattle:
        enterChooseBattle();
        break;
    case kGameSceneStatusBluetooth:
        enterBluetoothControll();
        break;
    case kGameSceneStatusNone:
        break;
    case kGameSceneStatusGuideFirst:
        enterGuideFirst();
        break;
    case kGameSceneStatusTowerMission:
        enterTowerMission();
        break;
    case kGameSceneStatusTowerNext:
        enterTowerNext();
        break;
    case kGameSceneStatusSeasonMission:
        enterSeasonMission();
        break;
    case kGameSceneStatusSeasonNext:
        enterSeasonNext();
        break;
    }
}

void VZGameScene::createMission()
{
    // A failed create leaves m_mission null, which the later steps accept by skipping the battle
    // calls. The layer is still without data here; onStartFinish supplies it through initWithID.
    m_mission = VZMission::create();
    if (m_mission) {
        addChild(m_mission, kMissionZ);
    }
}

void VZGameScene::openLoading(int loadingStatus)
{
    // Stored before the screen is shown, because onStartFinish and loadingEnd branch on it once
    // the screen is up.
    m_loadingStatus = loadingStatus;
    UIManager::shareManager()->showUIById(kUiLoading, engine::Integer::create(loadingStatus));
}

std::string VZGameScene::currentMissionOrTrial() const
{
    if (DataManager::shareDataManager()->getISTestHero()) {
        return kTrialMission;
    }
    return DataManager::shareDataManager()->getCurrentMission(-1);
}

// Shared path of the battle entries apart from the first guide. The id and the layer must be ready
// before the loading screen opens, since onStartFinish initialises that layer with that id.
void VZGameScene::enterBattle(const std::string& missionId, int loadingStatus, bool newLayer)
{
    m_missionId = missionId;
    m_loadingStatus = loadingStatus;
    // The next statuses pass false to reuse the running layer, but still get a new one if none
    // exists.
    if (newLayer || !m_mission) {
        createMission();
    }
    openLoading(loadingStatus);
}

void VZGameScene::enterCity()
{
    openLoading(kLoadingStatusEnterCity);
}

void VZGameScene::enterChooseBattle()
{
    openLoading(kLoadingStatusChooseBattle);
}

void VZGameScene::enterMission()
{
    enterBattle(currentMissionOrTrial(), kLoadingStatusEnterMission, true);
    // A null result means there is no chest data to check, and the mission goes on without it.
    if (EndlessChestUserData* chests = getEndlessChestUserData(6)) {
        chests->checkDropChest("VZGameScene::enterMission");
    }
}

void VZGameScene::enterBluetoothControll()
{
    enterBattle(currentMissionOrTrial(), kLoadingStatusBluetooth, true);
}

void VZGameScene::enterTowerMission()
{
    enterBattle(DataManager::shareDataManager()->getCurrentMission(-1), kLoadingStatusTowerMission, true);
}

void VZGameScene::enterTowerNext()
{
    enterBattle(DataManager::shareDataManager()->getCurrentMission(-1), kLoadingStatusTowerNext, false);
}

void VZGameScene::enterSeasonMission()
{
    enterBattle(DataManager::shareDataManager()->getCurrentMission(-1), kLoadingStatusSeasonMission, true);
    if (EndlessChestUserData* chests = getEndlessChestUserData(6)) {
        chests->checkDropChest("VZGameScene::enterSeasonMission");
    }
}

void VZGameScene::enterSeasonNext()
{
    enterBattle(DataManager::shareDataManager()->getCurrentMission(-1), kLoadingStatusSeasonNext, false);
}

// Takes the battle id and the roles from the guide row instead of the player's progress. Without a
// row it logs an error and leaves before any state is changed or any screen opened.
void VZGameScene::enterGuideFirst()
{
    engine::Console::log("VZGameScene::enterGuideFirst()----1");
    GuideData* guide = DataCacheManager::shareManager()->getMissionGuideData();
    if (!guide) {
        Log::sharedLog()->logError("VZGameScene::enterGuideFirst: no first guide row");
        return;
    }
    m_missionId = std::to_string(guide->getTriggerValue());
    // Also written to DataManager, so code that asks there for the current mission sees the guided
    // battle.
    DataManager::shareDataManager()->setCurrentMission(m_missionId, -1);
    m_loadingStatus = kLoadingStatusGuideFirst;
    engine::Console::log("VZGameScene::enterGuideFirst()----2");
    // The row lists the roles in one string separated by semicolons; they are selected before the
    // battle layer is created.
    DataManager::shareDataManager()->setSelectRoles(split(guide->getData(), ";"));
    engine::Console::log("VZGameScene::enterGuideFirst()----3");
    createMission();
    openLoading(kLoadingStatusGuideFirst);
    engine::Console::log("VZGameScene::enterGuideFirst()----4");
}

// First half of loading: queue the images for the target, prepare battle data if needed, then
// start. With no loading screen there is no queue to fill, so it only logs.
void VZGameScene::onStartFinish(engine::Ref*)
{
    LoadingLayer* loading = openLoadingScreen();
    if (!loading) {
        Log::sharedLog()->logError("VZGameScene::onStartFinish: the loading screen is not open");
        return;
    }
    if (m_loadingStatus == kLoadingStatusEnterCity) {
        loading->pushImageRes("items", ".pkm");
        loading->pushImageRes("main_city_all", ".png");
        loading->pushImageRes("main_city_hero", ".png");
    } else if (m_loadingStatus == kLoadingStatusChooseBattle) {
        loading->pushImageRes("items", ".pkm");
    } else {
        const long long started = getCurrentTime();
        if (m_mission) {
            // Runs before startLoading, so the battle already knows its id and mode when the queue
            // begins to load. The time taken is logged just below.
            m_mission->initWithID(m_missionId, m_loadingStatus);
        }
        Log::sharedLog()->logInfo(3, "关卡数据初始化的时间：%lld", getCurrentTime() - started);
        // Tower next is the one battle status that does not queue the items images again; it kept
        // the resources of the previous floor.
        if (m_loadingStatus != kLoadingStatusTowerNext) {
            loading->pushImageRes("items", ".pkm");
        }
    }
    // Must stay last, after the whole queue has been pushed.
    loading->startLoading();
}

// Second half of loading, branching on the same m_loadingStatus that opened the screen.
void VZGameScene::loadingEnd()
{
    // The loading screen may have started the battle already; it starts once either way.
    if (m_mission && m_loadingStatus != kLoadingStatusBluetooth && m_loadingStatus != kLoadingStatusEnterCity &&
        m_loadingStatus != kLoadingStatusChooseBattle) {
        // Bluetooth is left out because its start depends on the other device and is handled in
        // loadingEndBluetooth; city and mission choice have no battle to start.
        m_mission->startMission();
    }
    switch (m_loadingStatus) {
    case kLoadingStatusEnterMission:
        Log::sharedLog()->logInfo(3, "VZGameScene::loadingEnd() - %s", "kLoadingStatusEnterMission");
        GuideManager::shareManager()->judgeGuide(0);
        break;
    case kLoadingStatusEnterCity:
        loadingEndCity();
        break;
    case kLoadingStatusChooseBattle:
        loadingEndChooseBattle();
        break;
    case kLoadingStatusBluetooth:
        loadingEndBluetooth();
        break;
    case kLoadingStatusGuideFirst:
        GuideManager::shareManager()->judgeGuide(2);
        break;
    case kLoadingStatusTowerNext:
    case kLoadingStatusSeasonNext:
        Log::sharedLog()->logInfo(3, "VZGameScene::loadingEnd() - %s", "kLoadingStatusTowerNext");
        break;
    case kLoadingStatusSeasonMission:
        Log::sharedLog()->logInfo(3, "VZGameScene::loadingEnd() - %s", "kLoadingStatusSeasonMission");
        break;
    // Tower missions end up here: the battle was started above and nothing more is needed.
    default:
        break;
    }
}

void VZGameScene::loadingEndCity()
{
    Log::sharedLog()->logInfo(3, "VZGameScene::loadingEnd() - %s", "kLoadingStatusEnterCity");
    UIManager* ui = UIManager::shareManager();
    GuideManager* guide = GuideManager::shareManager();
    engine::SimpleAudioEngine::getInstance()->playBackgroundMusic("mainbg.mp3", true);
    ui->showUIById(kUiCity, nullptr);
    ui->showUIById(kUiMenu, nullptr);
    ui->popUi();
    // Purchases owed since a save that could not keep them are granted once it can.
    PurchaseGrants::grantOwed();
    DataManager::shareDataManager()->getUserData()->sortPlayersByLv();
    // Must precede the login and gift checks, which read whether a guide is now running and stay
    // out of its way.
    guide->judgeGuide(1);
    if (!guide->getISGuiding() && InterfaceManager::getToken().empty()) {
        InterfaceManager::gotoLogin(false, "MainCityUI2::onEnter()");
    }
    ui->setIsBackMain(true);
    DataManager* data = DataManager::shareDataManager();
    // Counts of 0 to 2 change nothing. From 3 on the counter restarts at 0, even if the gift
    // screen is then held back by a guide or has nothing to show.
    if (data->getFightingNumber() > 2) {
        data->setFightingNumber(0);
        if (GiftChargeLayer::isViewToShow() && !guide->getISGuiding()) {
            if (GiftChargeLayer* gifts = screenOf<GiftChargeLayer>(ui->showUIById(kUiGiftPack, nullptr))) {
                gifts->openRandomPageToShow();
                gifts->setSourceId(kGiftPackSource);
            }
        }
    }
}

void VZGameScene::loadingEndChooseBattle()
{
    UIObject* missions = UIManager::shareManager()->showUIById(kUiMissionScreen, nullptr);
    if (MissionUI2* screen = screenOf<MissionUI2>(missions)) {
        // Returns the player to the mode tab last stored through setModeIdx.
        screen->getTabAttach()->selectTab(m_modeIdx);
    }
    engine::TextureCache::getInstance()->removeAllTextures();
    VZLeakUtils::share()->LogClassleak();
}

// The host starts the fight only when both sides are loaded, and whichever is second triggers it.
// The client reports that it has started, prepares its own mission and waits for the host.
void VZGameScene::loadingEndBluetooth()
{
    BluetoothHelper* link = BluetoothHelper::share();
    if (PlatformHelp::isHost()) {
        // Recorded before the client check, so the link knows the host is ready if the client
        // arrives later.
        link->setBlueHostLoadComplete(true);
        if (link->getClientStart()) {
            link->startHostBattle();
        } else {
            Toast::sharedToast()->showSystemRemind(VZLanguage::share()->getString("等待副机启动游戏!"));
        }
        return;
    }
    link->clientstartedGame();
    if (VZMission* mission = VZMission::currentMission()) {
        mission->startBleutoothMission();
    }
    UIManager::shareManager()->popUi();
    Toast::sharedToast()->showSystemRemind(VZLanguage::share()->getString("等待主机启动游戏!"));
}

// A weaker shake never interrupts a stronger one; an equal or stronger one restarts it. With level
// 2 running, level 1 is ignored while 2 and 3 take over.
void VZGameScene::runSharkAction(int level, float fps, float duration)
{
    if (!m_mission || level < m_shakeLevel) {
        return;
    }
    VZMissionManager* manager = m_mission->getMissionManager();
    if (VZMap* map = manager ? manager->getMap() : nullptr) {
        map->runShakeAction(level, fps, duration);
    }
    m_shakeLevel = level;
    m_mission->stopAllActions();
    // A shake cut off midway leaves the layer displaced. Resetting it first gives the new shake
    // (0, 0) as its rest position instead of that offset.
    m_mission->setPosition(engine::Point(0, 0));
    SharkAction* shake = SharkAction::create();
    shake->initWith(level, m_mission->getPosition(), 0);
    shake->setInvocation(engine::Invocation::create(this, menu_selector(VZGameScene::onSharkActionEnd)));
    VZSpeed* speed = VZSpeed::create(shake, 1.0f / 30);
    // Rates are passed as seconds per frame, so fps 20 becomes 0.05; fps must not be 0.
    speed->changeFps(1.0f / fps, duration);
    m_mission->runAction(speed);
}

void VZGameScene::onSharkActionEnd(engine::Ref*)
{
    // Opens the gate again, so the next shake of any level from 0 up is accepted.
    m_shakeLevel = 0;
    if (m_mission) {
        m_mission->setPosition(engine::Point(0, 0));
    }
}

// Only a rate at or below the current one is taken, so overlapping effects keep the slowest. From
// 30, a request for 15 is accepted, a following 20 is ignored and 10 is accepted with its own
// duration.
void VZGameScene::runWorldFpsChange(int, float fps, float duration)
{
    if (fps > m_worldFps) {
        return;
    }
    m_worldFps = fps;
    m_slowTime = duration;
    if (m_mission && m_mission->getMissionManager()) {
        m_mission->getMissionManager()->runWorldFpsChange(fps, duration);
    }
}

void VZGameScene::resetAdTime()
{
    logStep("VZGameScene::resetAdTime()");
    m_adTimer = 0;
}

// Asks the cheap conditions first: the opening time, then the time since the last reset, then
// story progress. It does not reset the timer; that is left to resetAdTime.
bool VZGameScene::checkToShowAd()
{
    if (getSecondTime() < timeFromString("2019-03-25 00:00:00", TimeFormatYearFirst, TimeSepDash)) {
        logStep("now time < setting open time !");
        return false;
    }
    if (!(m_adTimer > kAdMinSeconds)) {
        return false;
    }
    // Read the story progress without changing the selected mission type: the win screen asks
    // this in the middle of a battle of another type.
    const int storyProgress = std::atoi(DataManager::shareDataManager()->getUserData()->getMissionByType(1).c_str());
    // atoi gives 0 for empty or non-numeric text, so a player without story progress fails here;
    // 4005 is the first value to pass.
    if (storyProgress > kAdMinMission) {
        return true;
    }
    logStep("oskra ad mission limit !");
    return false;
}
