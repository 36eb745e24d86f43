/*
 * Settles a finished battle and leads the player out of it. showWin, showFailed and showDrawn
 * record the outcome and branch on the mission type to a result screen, the arena result or the
 * tower routines. The tower routines also save hero life, chests and score, and either offer the
 * next mission or go back to the city. returnMainCity comes last and acts on two flags left by the
 * settling, m_missionAdvanced and m_pickUpOnReturn, so resetBattle has to clear them between
 * battles.
 */
#include "game/battle/VZResultManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/scene/Layer.h"
#include "game/battle/BattleScreensHooks.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZRole.h"
#include "game/common/EventInfo.h"
#include "game/common/Log.h"
#include "game/common/PlatformHelp.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/CityHooks.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/heroes/EventDetails.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/SaveJournal.h"
#include "game/data/ShopHooks.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <cstdlib>

namespace {

const int kStoryType = 1;
const int kRewardType = 2;
const int kEndModeType = 3;
const int kHeroCopyType = 4;
const int kEndlessType = 5;
const int kSeasonType = 6;
const int kArenaType = 7;
const int kHudUi = 0;
const int kFailUi = 40;
const int kWinUi = 41;
const int kGiftPackUi = 210;
const int kHeroCopyResultUi = 218;
const int kArenaMatchingUi = 312;
const int kNextMissionUi = 406;
const int kTowerEndChestUi = 412;
const int kLostStoryGiftSource = 1005;
const int kWorldBossBase = 8000;
// Status values stored for a tower mission. They are not the m_resultState codes, where a win is 1
// and a draw is 3.
const int kMissionWon = 3;
const int kMissionLost = 2;

// Null when no mission is running; the helpers and most callers below test for that.
VZMissionManager* battle()
{
    VZMission* mission = VZMission::currentMission();
    return mission ? mission->getMissionManager() : nullptr;
}

VZMissionData* battleMission()
{
    VZMissionManager* manager = battle();
    return manager ? manager->getMissionData() : nullptr;
}

void pauseBattle()
{
    if (VZMission* mission = VZMission::currentMission()) {
        mission->pauseWar(1);
    }
}

FightControlLayer* hud()
{
    return screenOf<FightControlLayer>(UIManager::shareManager()->getUIObject(kHudUi));
}

std::string currentMission()
{
    return DataManager::shareDataManager()->getCurrentMission(-1);
}

// The fallback is text, like the configured value. Text that does not start with a number becomes
// 0, which for the frequency switches the ads off.
int onlineNumber(const char* key, const char* fallback)
{
    return std::atoi(InterfaceManager::getOnlineConfig(key, fallback, false).c_str());
}

// Names the event table of a mission type. Null means the type is not tracked, and
// trankMissionEvent then sends nothing.
const char* missionTable(int type)
{
    switch (type) {
    case kStoryType:
        return "mission_normal";
    case kHeroCopyType:
        return "mission_elite";
    case kEndlessType:
        return "mission_tower";
    case kSeasonType:
        return "mission_season";
    default:
        return nullptr;
    }
}

// The hero of the id still standing on the field.
VZRole* liveHero(const std::string& heroId, engine::Array* partners)
{
    // Selected heroes are ids while the field holds roles, so they are matched through the monster
    // data. A role without that data, or with no life left, is passed over.
    for (engine::Ref* object : *partners) {
        VZRole* role = static_cast<VZRole*>(object);
        if (role->getMonsterData() && role->getMonsterData()->getID() == heroId && role->getLife() > 0) {
            return role;
        }
    }
    return nullptr;
}

} // namespace

VZResultManager* VZResultManager::shareManager()
{
    static VZResultManager* manager = nullptr;
    if (!manager) {
        manager = new VZResultManager();
        manager->init();
    }
    return manager;
}

VZResultManager::VZResultManager()
{
    VZLeakUtils::share()->addClass("VZResultManager");
}

VZResultManager::~VZResultManager()
{
    VZLeakUtils::share()->removeClass("VZResultManager");
}

bool VZResultManager::init()
{
    return true;
}

// showDrawn does not touch these flags, so without this a draw after a win would still collect
// drops on the way back to the city.
void VZResultManager::resetBattle()
{
    m_missionAdvanced = false;
    m_pickUpOnReturn = false;
}

// The part shared by wins and losses. It has to run before the tower routines, which shorten or
// empty the selected heroes that the event reports.
void VZResultManager::settle(bool won, VZMissionData* mission)
{
    SaveJournal::releaseFlushes();
    showAd(won);
    // 1 is a win, 2 a loss, and showDrawn uses 3. The event below uses 1 and -1 instead.
    m_resultState = won ? 1 : 2;
    m_pickUpOnReturn = won;
    VZMissionManager* manager = battle();
    m_battleTime = manager ? manager->getArenaBattleTime() : 0;
    trankMissionEvent(mission, won ? 1 : -1);
}

// Without a running battle nothing is settled, so no flag or result changes. Story and reward
// missions report tasks and achievements before showNormalWin moves the progress on.
void VZResultManager::showWin()
{
    Log::sharedLog()->logInfo(3, "VZResultManager::showWin()");
    VZMissionData* mission = battleMission();
    if (!mission) {
        Log::sharedLog()->logError("VZResultManager::showWin: no battle to settle");
        return;
    }
    settle(true, mission);
    UserData* save = DataManager::shareDataManager()->getUserData();
    const std::string missionId = currentMission();
    switch (mission->getType()) {
    case kStoryType:
        save->finishTask(4, "");
        save->dealAchievementsCountData(2, std::atoi(missionId.c_str()));
        showNormalWin();
        break;
    case kRewardType:
        save->finishTask(16, "");
        save->finishTask(7, missionId);
        save->dealAchievementsCountData(3, std::atoi(missionId.c_str()));
        showNormalWin();
        break;
    case kEndModeType:
        // The end mode's variant of the win screen: no progress, no first pass, no world boss.
        m_firstPass = false;
        m_bossLevel = 0;
        openWinScreen();
        break;
    case kHeroCopyType:
        UIManager::shareManager()->showUIById(kHeroCopyResultUi, nullptr);
        break;
    case kEndlessType:
    case kSeasonType:
        endTowerSuccessed(mission->getType());
        break;
    case kArenaType:
        // The battle is paused before the result is passed on; 1 stands for a win here, 2 for a
        // loss and 3 for a draw.
        pauseBattle();
        ModesHooks::shared().arenaBattleResult(1);
        break;
    default:
        break;
    }
}

// Mirrors showWin without progress or tasks. Only a lost story mission is followed by a gift
// offer, and it is opened after the fail screen.
void VZResultManager::showFailed()
{
    Log::sharedLog()->logInfo(3, "VZResultManager::showFailed()");
    VZMissionData* mission = battleMission();
    if (!mission) {
        Log::sharedLog()->logError("VZResultManager::showFailed: no battle to settle");
        return;
    }
    settle(false, mission);
    switch (mission->getType()) {
    case kStoryType:
        UIManager::shareManager()->showUIById(kFailUi, nullptr);
        offerGiftAfterLoss();
        break;
    case kRewardType:
    case kEndModeType:
        UIManager::shareManager()->showUIById(kFailUi, nullptr);
        break;
    case kHeroCopyType:
        UIManager::shareManager()->showUIById(kHeroCopyResultUi, nullptr);
        break;
    case kEndlessType:
    case kSeasonType:
        endTowerFaied(mission->getType());
        break;
    case kArenaType:
        pauseBattle();
        ModesHooks::shared().arenaBattleResult(2);
        break;
    default:
        break;
    }
}

// Skips settle, so a draw shows no ad and sends no mission event. Outside the arena it just
// records the state and the battle time.
void VZResultManager::showDrawn()
{
    SaveJournal::releaseFlushes();
    m_resultState = 3;
    VZMissionManager* manager = battle();
    m_battleTime = manager ? manager->getArenaBattleTime() : 0;
    const VZMissionData* mission = battleMission();
    if (mission && mission->getType() == kArenaType) {
        pauseBattle();
        ModesHooks::shared().arenaBattleResult(3);
    }
}

// Offers nothing while the player is being guided or when the shop has no view to show.
void VZResultManager::offerGiftAfterLoss()
{
    ShopHooks& shop = ShopHooks::shared();
    if (!shop.isViewToShow() || CityHooks::shared().isGuiding()) {
        return;
    }
    Log::sharedLog()->logInfo(3, "%s", "openRandomPageToShow()-1");
    UIObject* gifts = UIManager::shareManager()->showUIById(kGiftPackUi, nullptr);
    shop.openRandomPageToShow(gifts);
    if (engine::Layer* screen = screenOf<engine::Layer>(gifts)) {
        // Marks the screen as opened from a lost story mission, so that this way in can be told
        // from others.
        screen->setSourceId(kLostStoryGiftSource);
    }
    Log::sharedLog()->logInfo(3, "%s", "openRandomPageToShow()-2");
}

// Works out progress, first pass and boss level, which openWinScreen hands to the win screen, so
// all three must be set before that call.
void VZResultManager::showNormalWin()
{
    DataManager* data = DataManager::shareDataManager();
    UserData* save = data->getUserData();
    const std::string missionId = currentMission();
    const int number = std::atoi(missionId.c_str());
    // Reward mission 8003 gives boss level 3; 8000 itself, lower numbers and other types give 0.
    m_bossLevel = data->getCurrentMissionType() == kRewardType && number > kWorldBossBase ? number - kWorldBossBase : 0;
    m_missionAdvanced = false;
    // A copy taken before nextMission changes the save, since the first-pass test compares the old
    // number with the new one.
    const std::string before = save->getMission();
    // Only the mission the save has reached moves it on. Replaying mission 5 with the save at 12
    // changes nothing.
    if (missionId == before) {
        save->nextMission();
        m_missionAdvanced = true;
    }
    // True when the save's number grew, so a replay is not a first pass. Guide missions count as
    // one each time.
    m_firstPass = std::atoi(before.c_str()) < std::atoi(save->getMission().c_str()) ||
        DataCacheManager::shareManager()->isGuideMission(missionId);
    openWinScreen();
}

// The win screen grants the mission's reward; the first-pass diamonds only on a first pass.
void VZResultManager::openWinScreen()
{
    UIObject* win = UIManager::shareManager()->showUIById(kWinUi, nullptr);
    // The screen may be missing or fail to take the values; the progress made before this call
    // stays in either case.
    if (!BattleScreensHooks::shared().initWinScreen(win, m_firstPass, m_bossLevel)) {
        Log::sharedLog()->logError("VZResultManager: the win screen did not open");
    }
}

// Decides by the battle count whether an ad is due after this battle, then which source shows it.
// Endless, season and arena missions are left out.
void VZResultManager::showAd(bool afterWin)
{
    const int type = DataManager::shareDataManager()->getCurrentMissionType();
    if (!CityHooks::shared().pausedGame() || type == kEndlessType || type == kSeasonType || type == kArenaType) {
        return;
    }
    const int begin = onlineNumber("Advertisingbegin", "15");
    const int frequency = onlineNumber("AdvertisingFrequency", "3");
    const int chance = onlineNumber("AdvertisingChance", "5");
    Log::sharedLog()->logInfo(3,
        "VZResultManager::showAd(%s),Advertisingbegin(%d),AdvertisingFrequency(%d),AdvertisingChance(%d)",
        afterWin ? "true" : "false", begin, frequency, chance);
    const int count = InterfaceManager::getBattleCount();
    // With the fallback values 15 and 3, an ad is due at battles 15, 18, 21 and so on. The
    // frequency is tested first because a remainder by 0 is undefined.
    if (frequency <= 0 || count < begin || (count - begin) % frequency != 0) {
        return;
    }
    srand48(static_cast<long>(getCurrentTime()));
    // A chance of 5 is met by remainders 0 to 4, about half the time. It picks the source and not
    // whether an ad runs: a miss, or startFbAd being disabled, leads to startAdmob.
    const bool second = lrand48() % 10 < chance;
    if (second && InterfaceManager::isFbAdEnabled()) {
        Log::sharedLog()->logInfo(3, "VZResultManager::showAd()-1 - %s", "startFbAd");
        InterfaceManager::startFbAd();
    } else if (second) {
        Log::sharedLog()->logInfo(3, "VZResultManager::showAd()-2 - %s", "startAdmob");
        InterfaceManager::startAdmob();
    } else {
        Log::sharedLog()->logInfo(3, "VZResultManager::showAd()-3 - %s", "startAdmob");
        InterfaceManager::startAdmob();
    }
}

// Sends the outcome with the line-up as it is at this moment. Nothing is sent for an empty line-up
// or a type without a table.
void VZResultManager::trankMissionEvent(VZMissionData* mission, int result)
{
    const std::string heroes = getHerosString(DataManager::shareDataManager()->getSelectRoles());
    const char* table = missionTable(mission->getType());
    if (heroes.empty() || !table) {
        return;
    }
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::String::create(mission->getMissionID()), "id");
    details->setObject(engine::Integer::create(result), "re");
    details->setObject(engine::String::create(heroes), "heroes");
    const int type = mission->getType();
    if (type == kEndlessType || type == kSeasonType) {
        // The score is kept on the fight controls, so it is left out when they are not on screen.
        if (const FightControlLayer* controls = hud()) {
            details->setObject(engine::Integer::create(controls->m_FightScore), "score");
        }
        // The stored floor counts from 0, so floor 0 is reported as 1.
        details->setObject(engine::Integer::create(ModesHooks::shared().towerFloor(type) + 1), "floor");
    }
    EventInfo(table, mission->getMissionID(), result).trank(details);
}

void VZResultManager::trankChestEvent(VZMissionData* mission, const std::vector<EndlessChestLocalData>& chests)
{
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::String::create(mission->getMissionID()), "id");
    details->setObject(engine::String::create(getChestsString(chests)), "chests");
    EventInfo("mission_chest", mission->getMissionID(), 1).trank(details);
}

// Updates the stored score and uploads it with the floor counted from 1. Without the fight
// controls there is no score to read and nothing is saved. The won argument serves the log alone.
void VZResultManager::endTowerSaveScore(bool won, int mode)
{
    Log::sharedLog()->logInfo(3, "VZResultManager::endTowerSaveScore(%s, %d)", won ? "true" : "false", mode);
    const FightControlLayer* controls = hud();
    if (!controls) {
        Log::sharedLog()->logInfo(3, "VZResultManager::endTowerSaveScore() - %s", "UID_FIGHTCONTROL null.");
        return;
    }
    ModesHooks& towers = ModesHooks::shared();
    towers.updateTowerScore(mode, controls->m_FightScore);
    towers.uploadTowerScore(mode, controls->m_FightScore, towers.towerFloor(mode) + 1, -1);
}

// Banks score, chests and hero life, then marks the mission as won. It uses battle() without a
// check and so relies on showWin having found a running mission. The mode is the mission type,
// endless or season.
void VZResultManager::endTowerSuccessed(int mode)
{
    endTowerSaveScore(true, mode);
    ModesHooks& towers = ModesHooks::shared();
    const std::vector<EndlessChestLocalData> chests = battle()->getListChest();
    for (const EndlessChestLocalData& chest : chests) {
        towers.addTowerChest(mode, chest, true);
    }
    trankChestEvent(battleMission(), chests);
    // Runs while the battle still holds its roles, since the life of each hero is read from the
    // field.
    saveTowerLineUp(mode);
    const std::string missionId = currentMission();
    const int kind = towers.towerMissionType(mode, missionId);
    towers.setTowerMissionStatus(mode, missionId, kMissionWon);
    Log::sharedLog()->logInfo(3, "VZResultManager::endTowerSuccessed() Current mission id:%s(%d:%s)", missionId.c_str(),
        kind, "3");
    // Boss and big boss missions end the floor.
    if (kind >= 2) {
        // The tower's main screen is pushed before the return to the city. returnMainCity also
        // collects the drops, because settle set m_pickUpOnReturn on the win.
        parkScreen(towers.towerMainUiId(mode));
        returnMainCity();
        return;
    }
    // This path goes on to the next mission without returnMainCity, so the drops have to be
    // collected here.
    pickupDropItems();
    towers.updateNextFloor(UIManager::shareManager()->showUIById(kNextMissionUi, nullptr), mode);
}

// The heroes still on the field keep their life for the next mission; the others leave the run.
void VZResultManager::saveTowerLineUp(int mode)
{
    DataManager* data = DataManager::shareDataManager();
    ModesHooks& towers = ModesHooks::shared();
    // Gathered apart and stored after the loop, because the loop is walking the list that
    // setSelectRoles replaces.
    std::vector<std::string> living;
    for (const std::string& id : data->getSelectRoles()) {
        if (VZRole* hero = liveHero(id, battle()->getArrayPartner())) {
            // The percentage is cut to a whole number: 47.9 is saved as 47, and a hero at 0.5 as
            // alive with 0.
            towers.saveTowerHero(mode, id, true, static_cast<int>(hero->getHpPercentage()));
            Log::sharedLog()->logInfo(3, "Live hero id:%s,percent:%f", id.c_str(), hero->getHpPercentage());
            living.push_back(id);
        } else {
            towers.saveTowerHero(mode, id, false, 0);
            Log::sharedLog()->logInfo(3, "Dead hero id:%s", id.c_str());
        }
    }
    data->setSelectRoles(living);
    // Refreshed after the new list is stored, so that the line-up can follow it.
    if (MissionSelectHeroData* lineUp = data->getMissionSelectHeroData()) {
        lineUp->updateDicHeros();
        lineUp->updateData();
    }
}

// Writes off every hero sent into the battle, even one still alive when it was lost, and marks the
// mission as lost. The run itself goes on while the tower has other heroes.
void VZResultManager::endTowerFaied(int mode)
{
    DataManager* data = DataManager::shareDataManager();
    ModesHooks& towers = ModesHooks::shared();
    // A copy, so the ids do not depend on the selection that clearSelectRoles empties below.
    const std::vector<std::string> heroes = data->getSelectRoles();
    Log::sharedLog()->logInfo(3, "VZResultManager::endTowerFaied(),current battle hero count %d",
        static_cast<int>(heroes.size()));
    for (const std::string& id : heroes) {
        towers.saveTowerHero(mode, id, false, 0);
        Log::sharedLog()->logInfo(3, "VZResultManager::endTowerFaied(),dead hero id:%s", id.c_str());
    }
    data->clearSelectRoles();
    const std::string missionId = currentMission();
    towers.setTowerMissionStatus(mode, missionId, kMissionLost);
    Log::sharedLog()->logInfo(3, "VZResultManager::endTowerFaied(),current mission id:%s(%d:%s)", missionId.c_str(),
        towers.towerMissionType(mode, missionId), "2");
    parkScreen(towers.towerMainUiId(mode));
    // With no hero left the run is over: the score is saved and the end chests are shown on top of
    // the main screen. finishTowerPlays comes last, after the score and floor have been read for
    // the chest screen.
    if (towers.towerAllHeroDead(mode)) {
        endTowerSaveScore(true, mode);
        towers.showTowerEndChests(parkScreen(kTowerEndChestUi), mode, towers.towerScore(mode), towers.towerFloor(mode) + 1);
        towers.finishTowerPlays(mode);
    }
    // After a loss m_pickUpOnReturn is false, so this return leaves the drops behind.
    returnMainCity();
}

// Creates a screen and pushes it without showing it through showUIById. Returns null when the
// screen cannot be created, and then pushes nothing.
UIObject* VZResultManager::parkScreen(int uiId)
{
    UIManager* ui = UIManager::shareManager();
    UIObject* screen = ui->createUi(uiId, nullptr);
    if (screen) {
        ui->pushUi(screen);
    }
    return screen;
}

void VZResultManager::pickupDropItems()
{
    if (VZMissionManager* manager = battle()) {
        manager->collectDropItems();
    }
}

// Leaves the battle for the city, using up what the settling recorded. Drops are collected before
// the game status changes, while the battle is still the current scene.
void VZResultManager::returnMainCity()
{
    Log::sharedLog()->logInfo(3, "VZResultManager::returnMainCity()  - %d", 1);
    DataManager* data = DataManager::shareDataManager();
    // After real progress the selection jumps to the chapter and mission the save now stands at.
    // After a replay it stays on the mission just played.
    if (m_missionAdvanced) {
        UserData* save = data->getUserData();
        data->setCurrentChapter(save->getChapter(-1), -1);
        data->setCurrentMission(save->getMission(), -1);
    }
    if (m_pickUpOnReturn) {
        pickupDropItems();
    }
    AppHooks::shared().setGameStatus(kGameSceneStatusCity);
    const VZMissionData* mission = battleMission();
    // In a blue fight the player who is not the host gets no matching screen after an arena
    // battle; outside such a fight everyone does.
    const bool coopClient = BattleHooks::shared().isBlueFight() && !PlatformHelp::isHost();
    if (mission && mission->getType() == kArenaType && !coopClient) {
        parkScreen(kArenaMatchingUi);
    }
    // Cleared so that a second return does not move the player's selection again.
    m_missionAdvanced = false;
    Log::sharedLog()->logInfo(3, "VZResultManager::returnMainCity()  - %d", 2);
}
