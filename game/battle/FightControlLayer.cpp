#include "game/battle/FightControlLayer.h"

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZResultManager.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DataManager.h"
#include "game/data/ModesHooks.h"
#include "game/host/InterfaceManager.h"

#include <algorithm>

namespace {

const int kEndlessType = 5;
const int kSeasonType = 6;
const int kArenaType = 7;
const float kFullRestTime = 18000;
const float kCountDownSeconds = 3.0f;

int currentMissionType()
{
    return DataManager::shareDataManager()->getCurrentMissionType();
}

void holdBattle(bool hold)
{
    engine::Director::getInstance()->getTouchDispatcher()->setDispatchEvents(!hold);
    if (VZMission* mission = VZMission::currentMission()) {
        mission->setStopGame(hold);
    }
}

} // namespace

FightControlLayer* FightControlLayer::create()
{
    return engine::createWithInit<FightControlLayer>();
}

FightControlLayer::FightControlLayer()
{
    VZLeakUtils::share()->addClass("FightControlLayer");
}

FightControlLayer::~FightControlLayer()
{
    VZLeakUtils::share()->removeClass("FightControlLayer");
}

bool FightControlLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    InterfaceManager::saveBattleCount();
    Log::sharedLog()->logInfo(3, "FightControlLayer::init()");
    const int type = currentMissionType();
    if (VZMission* mission = VZMission::currentMission()) {
        mission->setStopGame(false);
    }
    if (type == kEndlessType || type == kSeasonType) {
        m_FightScore = ModesHooks::shared().towerScore(type);
        VZResultManager::shareManager()->reGameDeadNum();
    } else if (type == kArenaType) {
        schedule(schedule_selector(FightControlLayer::updataCountDown), 0.01f);
    }
    return true;
}

void FightControlLayer::startCountDown()
{
    if (currentMissionType() != kArenaType) {
        return;
    }
    holdBattle(true);
    scheduleOnce(schedule_selector(FightControlLayer::onCountDownEnd), kCountDownSeconds);
}

void FightControlLayer::onCountDownEnd(float)
{
    holdBattle(false);
    m_CountDownStop = false;
}

void FightControlLayer::updateGameFightScore(int value)
{
    const int type = currentMissionType();
    if (type == kEndlessType || type == kSeasonType) {
        m_FightScore += value;
    }
}

void FightControlLayer::updataCountDown(float dt)
{
    if (m_CountDownStop) {
        return;
    }
    m_RestTime -= std::min(dt, 1.0f) * 100;
    if (m_RestTime >= 0) {
        return;
    }
    m_RestTime = 0;
    m_CountDownStop = true;
    VZMission* mission = VZMission::currentMission();
    if (!mission || currentMissionType() != kArenaType) {
        return;
    }
    VZMissionManager* manager = mission->getMissionManager();
    manager->setArenaBattleTime((kFullRestTime - m_RestTime) / 100);
    mission->pauseWar(1);
    manager->arenaTimeUp();
}
