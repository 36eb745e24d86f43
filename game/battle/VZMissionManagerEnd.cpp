// The end of a battle: win, fail and draw with their effects and delays, the tower chests of a won
// floor and the purchase offer after a won hero trial.
#include "game/battle/VZMissionManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/LayerColor.h"
#include "game/battle/CoopHooks.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/VZDropSprite.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMapScene.h"
#include "game/battle/VZResultManager.h"
#include "game/battle/VZRole.h"
#include "game/common/Log.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/heroes/HeroPurchase.h"
#include "game/data/HeroesHooks.h"
#include "game/data/tables/ItemData.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/ShopHooks.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetHelpers.h"

#include <algorithm>

namespace {

// Mission types as the mission data gives them. Types 5 and 6 also serve as the `mode` of the
// chest drop.
const int kArenaType = 7;
const int kEndlessType = 5;
const int kSeasonType = 6;
// Screen ids: 80 opens after a lost hero trial, 210 after a won one whose hero has a gift page.
const int kPauseUi = 80;
const int kGiftPackUi = 210;
const int kTrialGiftSource = 1004;
const int kBuyRoleSource = 1010;
// Longer than the 3 s slow motion and the 4 s zoom sequence, which both start with the win.
const float kWinDelay = 6.0f;
const float kFailDelay = 3.0f;
const float kSlowMotionSeconds = 3.0f;
const float kZoomScale = 1.35f;
const int kChestGap = 10;
const int kChestWidth = 74;
const char* const kAlertAnswer = "EVENT_ALERTUI_SURE";

void scheduleOnce(engine::SEL_SCHEDULE selector, engine::Ref* target, float delay)
{
    // Interval 0 and repeat 0 make the selector fire a single time, once the delay has passed.
    engine::Director::getInstance()->getScheduler()->scheduleSelector(selector, target, 0, 0, delay, false);
}

void unschedule(engine::SEL_SCHEDULE selector, engine::Ref* target)
{
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(selector, target);
}

} // namespace

void VZMissionManager::missionWin()
{
    // Win, fail and draw share this flag, so the first decision stands and a later one is ignored.
    if (m_isMissionEnd) {
        return;
    }
    Log::sharedLog()->logInfo(3, "VZMissionManager::missionWin()");
    if (currentMissionType() == kArenaType) {
        arenaEnd();
    }
    // The flag is set before the enemies are killed below, so an end decision reached from one of
    // those deaths returns at the guard.
    m_isMissionEnd = true;
    m_isFighting = false;
    // A stream group still running would go on bringing enemies into the won battle.
    unschedule(schedule_selector(VZMissionManager::onRandomBrush), this);
    // The loop runs over a copy, so it holds even if a death changes m_arrayEnemy.
    for (engine::Ref* object : *engine::Array::createWithArray(m_arrayEnemy)) {
        static_cast<VZRole*>(object)->die(1);
    }
    DataManager::shareDataManager()->getUserData()->updateExpToDataBase();
    onWinEffect();
    // Without mission data the type is 0 and no chests drop.
    const int type = m_missionData ? m_missionData->getType() : 0;
    if (type == kEndlessType || type == kSeasonType) {
        dropChestBox(type);
    }
    scheduleOnce(schedule_selector(VZMissionManager::onDelayMissionWin), this, kWinDelay);
}

void VZMissionManager::missionFailed()
{
    if (m_isMissionEnd) {
        return;
    }
    Log::sharedLog()->logInfo(3, "VZMissionManager::missionFailed()");
    if (currentMissionType() == kArenaType) {
        arenaEnd();
    }
    m_isMissionEnd = true;
    m_isFighting = false;
    onFailedEffect();
    // onFailedEffect() has no zoom, unlike onWinEffect(), so it is started here. Experience is not
    // saved yet: onDelayMissionFailed() does that, and only outside a hero trial.
    setCamerScale(m_camera);
    scheduleOnce(schedule_selector(VZMissionManager::onDelayMissionFailed), this, kFailDelay);
}

void VZMissionManager::missionDrawn()
{
    if (m_isMissionEnd) {
        return;
    }
    Log::sharedLog()->logInfo(3, "VZMissionManager::missionDrawn()");
    // A draw has no effects and no delay: the flags are set, experience is saved and the result is
    // shown in the same call.
    m_isFighting = false;
    m_isMissionEnd = true;
    DataManager::shareDataManager()->getUserData()->updateExpToDataBase();
    VZResultManager::shareManager()->showDrawn();
}

void VZMissionManager::onWinEffect()
{
    // The co-op hook is given 1 for a win and 2 for a loss.
    CoopHooks::shared().setGameEffect(1);
    setCamerScale(m_camera);
    whiteAction();
    slowDownEnd();
}

void VZMissionManager::onFailedEffect()
{
    CoopHooks::shared().setGameEffect(2);
    whiteAction();
    slowDownEnd();
}

// The end's slow motion: frames of 0.1 s and 15 world steps a second for 3 s.
void VZMissionManager::slowDownEnd()
{
    engine::Director::getInstance()->setAnimationInterval(0.1);
    AppHooks::shared().runWorldFpsChange(10, 15, kSlowMotionSeconds);
    // Timed to the same 3 s as the slow motion. Without this callback the frame interval would
    // stay at 0.1 s.
    scheduleOnce(schedule_selector(VZMissionManager::onFpsChangeEnd), this, kSlowMotionSeconds);
}

void VZMissionManager::onFpsChangeEnd(float)
{
    unschedule(schedule_selector(VZMissionManager::onFpsChangeEnd), this);
    // Sets a fixed 30 frames a second, not the interval that was in force before the slow motion.
    engine::Director::getInstance()->setAnimationInterval(1.0 / 30);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("items.plist");
}

void VZMissionManager::whiteAction()
{
    if (!m_map) {
        return;
    }
    const engine::Size size = m_map->getContentSize();
    // Four times the map's size and shifted by one size to the left and down: for a map 1000 wide
    // it spans -1000 to 3000. As a child of the map it is scaled with the zoom, and this margin
    // keeps the view covered.
    engine::LayerColor* flash =
        engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), size.width * 4, size.height * 4);
    flash->setPosition(engine::Point(-size.width, -size.height));
    m_map->addChild(flash, 9999);
    // Fades out within 1 s and then takes itself off the map, so no invisible layer stays behind.
    flash->runAction(engine::Sequence::createWithTwoActions(engine::FadeTo::create(1.0f, 0), engine::RemoveSelf::create()));
    engine::SimpleAudioEngine::getInstance()->playEffect("dieeffect.mp3");
}

// The end zoom: 1.35 around the point for 2 s, a 1 s pan back, a 1 s return to scale 1.
void VZMissionManager::setCamerScale(const engine::Point& point)
{
    if (!m_map || !m_map->getMainScene()) {
        return;
    }
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The world position must be read before the anchor, position and scale change, because the
    // conversion uses the map's current transform.
    m_zoomPoint = m_map->getMainScene()->convertToWorldSpace(point);
    // Anchor and position name the same screen point, so the zoom grows around it. With a window
    // and map 960 wide and the point at x 240, the anchor is 0.25: x 240 stays put while the map's
    // left edge moves to 240 - 240 * 1.35 = -84.
    m_map->setAnchorPoint(engine::Point(m_zoomPoint.x / win.width, 0.5f));
    m_map->setPosition(engine::Point(m_zoomPoint.x, win.height / 2));
    m_map->setScale(kZoomScale);
    // The move's target is the position just set, so it shifts the map only if something else has
    // moved it meanwhile.
    m_map->runAction(engine::Sequence::create({engine::DelayTime::create(2.0f),
        engine::MoveTo::create(1.0f, engine::Point(m_zoomPoint.x, win.height / 2)), engine::ScaleTo::create(1.0f, 1.0f),
        engine::CallFunc::create(this, callfunc_selector(VZMissionManager::onCamerZoomEnd))}));
}

void VZMissionManager::onCamerZoomEnd()
{
    if (m_map) {
        m_map->setScale(1.0f);
    }
    // An x of 0 hands the camera back to following the heroes.
    m_camera = engine::Point(0, 0);
}

void VZMissionManager::onDelayMissionWin(float)
{
    // arenaTimeUp() also calls this directly, so a timer still pending is dropped here and the win
    // is not settled twice.
    unschedule(schedule_selector(VZMissionManager::onDelayMissionWin), this);
    DataManager* data = DataManager::shareDataManager();
    // A normal battle goes to the win settlement. A won hero trial ends in one of three ways
    // instead: back to the main city if the hero is marked as converted, the purchase offer if it
    // has no gift page, else the gift screen at its page.
    if (!data->getISTestHero()) {
        Log::sharedLog()->logInfo(3, "VZMissionManager::onDelayMissionWin()   normalSucc    %s", "(-1)");
        VZResultManager::shareManager()->showWin();
        return;
    }
    Log::sharedLog()->logInfo(3, "VZMissionManager::onDelayMissionWin() testHero %s", "(-2)");
    const RoleInfoItemData* hero = data->getTempBuyRoleInfoData();
    if (hero && hero->getIsConvert()) {
        VZResultManager::shareManager()->returnMainCity();
        return;
    }
    const std::string heroId = data->getTempRoleData() ? data->getTempRoleData()->getRoleID() : std::string();
    const int page = ShopHooks::shared().getHeroGiftByRoleId(heroId);
    // Page 0 is a valid page; only a negative index means the hero has none.
    if (page < 0) {
        showBuyRole();
        return;
    }
    Log::sharedLog()->logInfo(3, "testHeroId-%s, pageIdx-%d", heroId.c_str(), page);
    Log::sharedLog()->logInfo(3, "%s -1", "openPageToShow(nIndex)");
    UIObject* gifts = UIManager::shareManager()->showUIById(kGiftPackUi, nullptr);
    ShopHooks::shared().openPageToShow(gifts, page);
    if (engine::Layer* screen = screenOf<engine::Layer>(gifts)) {
        screen->setSourceId(kTrialGiftSource);
    }
    Log::sharedLog()->logInfo(3, "%s -2", "openPageToShow(nIndex)");
}

void VZMissionManager::onDelayMissionFailed(float)
{
    unschedule(schedule_selector(VZMissionManager::onDelayMissionFailed), this);
    // A lost trial opens a screen in place of the settlement and saves no experience.
    if (DataManager::shareDataManager()->getISTestHero()) {
        UIManager::shareManager()->showUIById(kPauseUi, nullptr);
        return;
    }
    DataManager::shareDataManager()->getUserData()->updateExpToDataBase();
    VZResultManager::shareManager()->showFailed();
}

int VZMissionManager::getChectBoxPos(int total, int index, int centreX, int gap, int width)
{
    // Neighbours overlap by `gap`, so the step is width - gap and the row is total * width - gap *
    // (total - 1) wide, centred on centreX. For 3 boxes of 74 with gap 10 the row is 202 wide and
    // the left edges lie at -101, -37 and +27 from the centre. A negative index counts as 0.
    return centreX + std::max(index, 0) * (width - gap) - (gap * (1 - total) + total * width) / 2;
}

void VZMissionManager::dropChestBox(int mode)
{
    Log::sharedLog()->logInfo(3, "VZMissionManager::dropChestBox(%d) - 1", mode);
    // Cleared before any return, so a win without chests does not report those of an earlier
    // floor.
    m_listChest.clear();
    if (mode != kEndlessType && mode != kSeasonType) {
        return;
    }
    ModesHooks& towers = ModesHooks::shared();
    const std::string missionId = DataManager::shareDataManager()->getCurrentMission(-1);
    const int floor = towers.towerFloor(mode);
    Log::sharedLog()->logInfo(3, "VZMissionManager::dropChestBox(%d) - mission:%s,floor:%d", mode, missionId.c_str(), floor);
    if (!towers.towerDropChest(mode)) {
        Log::sharedLog()->logInfo(3, "VZMissionManager::dropChestBox(%d) - chest max.", mode);
        return;
    }
    // The lookup uses the floor after the one towerFloor() reports: 4 there asks for the chests of
    // floor 5.
    m_listChest = towers.towerFloorChests(mode, floor + 1, towers.towerMissionType(mode, missionId));
    if (m_listChest.empty()) {
        Log::sharedLog()->logInfo(3, "VZMissionManager::dropChestBox(%d) - chest NULL", mode);
        return;
    }
    // The sum over all kinds is needed before the first box is placed, because the whole row is
    // centred: counts of 2 and 1 make one row of 3.
    int total = 0;
    for (const EndlessChestLocalData& chest : m_listChest) {
        Log::sharedLog()->logInfo(3, "VZMissionManager::dropChestBox(%d) - %d - chest(id:%d,count:%d)", mode, total,
            chest.type, chest.count);
        total += chest.count;
    }
    VZMapScene* main = m_map ? m_map->getMainScene() : nullptr;
    // m_listChest is already filled here, so without a map or hero only the boxes on the ground
    // are left out.
    if (!main || !m_hero) {
        return;
    }
    const int y = static_cast<int>(floorHeight() - 10);
    const int centre = static_cast<int>(m_hero->getPositionX());
    int box = 0;
    for (const EndlessChestLocalData& chest : m_listChest) {
        const int itemId = towers.towerChestImageId(mode, chest.type);
        Log::sharedLog()->logInfo(3, "getDataType(%d) - id:%d,res:%d", chest.type, chest.type, itemId);
        const ItemData* record = DataCacheManager::shareManager()->getItemDataByID(itemId);
        // `box` runs on across the kinds, so the next kind continues the row. Each box is a
        // separate drop with an amount of 1, and a kind without an item record places none.
        for (int n = 0; record && n < chest.count; ++n, ++box) {
            ItemData* item = ItemData::create();
            item->initWith(record);
            item->setItemNum(1);
            VZDropSprite* drop = VZDropSprite::create();
            drop->initWith(record->getDropIcon());
            drop->setPosition(static_cast<float>(getChectBoxPos(total, box, centre, kChestGap, kChestWidth)),
                static_cast<float>(y));
            drop->setMapHeight(static_cast<float>(y));
            drop->setItemData(item);
            main->addItemData(drop);
        }
    }
    Log::sharedLog()->logInfo(3, "VZMissionManager::dropChestBox(%d) - 20", mode);
}

void VZMissionManager::showBuyRole()
{
    DataManager* data = DataManager::shareDataManager();
    const RoleInfoItemData* hero = data->getTempBuyRoleInfoData();
    const RoleData* row = data->getTempRoleData();
    // Without trial data there is nothing to sell, so the battle is left for the main city at
    // once.
    if (!hero || !row) {
        Log::sharedLog()->logError("VZMissionManager::showBuyRole: no trial hero to offer");
        VZResultManager::shareManager()->returnMainCity();
        return;
    }
    HeroesHooks::shared().showTrialOffer(hero->getPrice(), hero->getName(), row->getRoleID());
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // Removing first keeps a single registration, so an offer shown twice does not handle one
    // answer twice.
    centre->removeObserver(this, kAlertAnswer);
    centre->addObserver(this, callfuncO_selector(VZMissionManager::onBuyRoleClick), kAlertAnswer, nullptr);
}

void VZMissionManager::onBuyRoleClick(engine::Ref* answer)
{
    // One answer ends the listening, so later alerts that post the same event do not reach this
    // purchase.
    engine::NotificationCenter::getInstance()->removeObserver(this, kAlertAnswer);
    const engine::Integer* value = dynamic_cast<engine::Integer*>(answer);
    DataManager* data = DataManager::shareDataManager();
    const RoleInfoItemData* hero = data->getTempBuyRoleInfoData();
    RoleData* row = data->getTempRoleData();
    // The cast gives null for a missing answer or another type. That and every value but 1 buy
    // nothing.
    if (!value || value->getValue() != 1 || !hero || !row) {
        return;
    }
    if (!HeroPurchase::buyWithDiamonds(kBuyRoleSource, row, hero->getPrice(), 1)) {
        return;
    }
    // Posted only after the purchase succeeded, with the id of the hero bought.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_COMBAT_CHANGE",
        dictBuyHeroData(row->getRoleID(), nullptr));
    VZLanguage* texts = VZLanguage::share();
    Toast::sharedToast()->showSystemRemind(texts->getString("购买") + texts->getString("成功") + "!");
    VZResultManager::shareManager()->returnMainCity();
    // In a co-op fight the device that is the connection's host also makes the hook's own
    // enterMainCity() call.
    if (BattleHooks::shared().isBlueFight() && InterfaceManager::isConnectHost()) {
        BattleHooks::shared().enterMainCity();
    }
}
