/*
 * Takes one battle from loading to a revive: it loads the mission's records, queues textures,
 * builds the map, fighters and HUD, and passes ticks on to the battle state. initWithID comes
 * first, because both start methods refuse to run without its mission data. The map must stand
 * before fighters are added, since addHero and addObstacles put them in its main scene. The
 * manager holds the map and the fighter lists, while m_running and m_stopGame together decide
 * whether a tick gets through. A next floor swaps in another manager and keeps this layer.
 */
#include "game/battle/VZMission.h"

#include "engine/assets/FileUtils.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Set.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "game/battle/CoopHooks.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/VZHero.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMapScene.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZResultManager.h"
#include "game/common/EnumGameSceneStatus.h"
#include "game/common/Log.h"
#include "game/common/PlatformHelp.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/LoadingQueueSeam.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/SaveJournal.h"
#include "game/data/hub/UserData.h"
#include "game/data/battle/VZMapData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/hub/VZMonsterGroupData.h"
#include "game/data/hub/VZRoleData.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <algorithm>

namespace {

// Not retained: create sets it and the destructor clears it, so the pointer cannot keep a finished
// battle alive.
VZMission* s_current = nullptr;
const int kHudUi = 0;
const int kEndlessType = 5;
const int kSeasonType = 6;
const int kArenaType = 7;
const int kHeroZ = 70;
const int kObstacleZ = 65;
// The same number selects the obstacle list in VZMissionManager::lifeLeastRole.
const int kObstacleSubType = 101;
const char* const kEffectRoles[] = {"utk", "effect", "die", "levelup", "leveluptext", "Crit_en", "Boss", "master",
    "hero", "monsterout", "Bossout", "gogogo"};

void pushImageRes(const std::string& name, const std::string& extension)
{
    LoadingQueueSeam::pushImageRes(LoadingQueueSeam::kLoadingUi, name, extension);
}

int currentMissionType()
{
    return DataManager::shareDataManager()->getCurrentMissionType();
}

// Both statuses mean that the layer is reused. initWithID tests this twice: first to reset the
// battle state instead of preloading, then to leave before map and hero resources are queued.
bool isNextFloor(int loadingStatus)
{
    return loadingStatus == kLoadingStatusTowerNext || loadingStatus == kLoadingStatusSeasonNext;
}

// Gives null for an id that was not cached as well as for an entry of another type. addHero then
// makes its own record, while addObstacles places nothing.
VZMonsterData* cachedMonster(const std::string& id)
{
    return dynamic_cast<VZMonsterData*>(DataCacheManager::shareManager()->getDicMonsterDataCache()->objectForKey(id));
}

void logList(const char* title, const std::vector<std::string>& ids)
{
    std::string joined;
    for (const std::string& id : ids) {
        joined += id + ";";
    }
    Log::sharedLog()->logInfo(3, "%s:%s", title, joined.c_str());
}

} // namespace

// s_current changes only after a successful init, so a failed creation leaves the pointer as it
// was.
VZMission* VZMission::create()
{
    VZMission* mission = engine::createWithInit<VZMission>();
    if (mission) {
        s_current = mission;
    }
    return mission;
}

VZMission* VZMission::currentMission()
{
    return s_current;
}

VZMission::VZMission()
{
    VZLeakUtils::share()->addClass("VZMission");
    initAllData();
}

VZMission::~VZMission()
{
    // Another layer may have taken over either global pointer by now, so each is cleared only
    // while it still names this one.
    if (s_current == this) {
        s_current = nullptr;
    }
    if (BattleAttrPercent::current() == this) {
        BattleAttrPercent::setCurrent(nullptr);
    }
    engine::assignRetained(m_pausedTargets, static_cast<engine::Set*>(nullptr));
    // Going through the setter makes exitMission run, which ends the manager's timers and the held
    // save flushes.
    setMissionManager(nullptr);
    VZLeakUtils::share()->removeClass("VZMission");
}

bool VZMission::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // From here on attribute percentages can be asked of this layer through its BattleAttrPercent
    // overrides.
    BattleAttrPercent::setCurrent(this);
    return true;
}

void VZMission::onEnter()
{
    engine::Layer::onEnter();
    // Paired with the removal in onExit, so the dispatcher knows the layer only while it is on
    // stage.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, false);
}

void VZMission::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::Layer::onExit();
}

// Claims each touch, but the delegate was added without swallowing, so other delegates still
// receive it.
bool VZMission::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void VZMission::setMissionManager(VZMissionManager* manager)
{
    // The old manager is wound up before its reference is dropped. Setting the same manager again
    // skips this, as it stays in use.
    if (m_manager && m_manager != manager) {
        m_manager->exitMission();
    }
    engine::assignRetained(m_manager, manager);
}

// Runs at construction and again for each next floor. A co-op client takes the manager offered by
// the co-op hooks, or a fresh one if there is none; everyone else gets a fresh one. With m_running
// false, tick does nothing until a start method has run.
void VZMission::initAllData()
{
    const bool coopClient = BattleHooks::shared().isBlueFight() && !PlatformHelp::isHost();
    VZMissionManager* client = coopClient ? CoopHooks::shared().clientMissionManager() : nullptr;
    setMissionManager(client ? client : VZMissionManager::create());
    m_stopGame = false;
    m_running = false;
}

void VZMission::initWithID(const std::string& missionId, int loadingStatus)
{
    Log::sharedLog()->logInfo(3, "VZMission::initWithID(%s,%d)", missionId.c_str(), loadingStatus);
    m_missionId = missionId;
    if (isNextFloor(loadingStatus)) {
        // The map has to go first: clearMap finds it through the old manager, which initAllData
        // then replaces.
        clearMap();
        engine::assignRetained(m_pausedTargets, static_cast<engine::Set*>(nullptr));
        initAllData();
    } else {
        preLoadRes();
    }
    VZMissionData* mission = VZMissionData::create();
    mission->initWith(missionId);
    mission->initMonsterGroupData(missionId);
    mission->cacheToManager();
    mission->InitEndModeAddAttrPer();
    // buildMap, addObstacles and the attribute percentages read the mission from the manager, so
    // it must be stored before a start method runs.
    m_manager->setMissionData(mission);
    VZMapData* map = VZMapData::create();
    map->initWithMapID(mission->getMap());
    // A next floor ends here: m_mapBatch keeps its value, and neither map textures nor hero
    // records are queued again.
    if (isNextFloor(loadingStatus)) {
        return;
    }
    m_mapBatch = map->getRes();
    pushImageRes(m_mapBatch, ".pkm");
    initPartner();
}

void VZMission::preLoadRes()
{
    pushImageRes("item_drop", ".pkm");
    engine::FileUtils* files = engine::FileUtils::getInstance();
    for (const char* id : kEffectRoles) {
        VZRoleData* role = VZRoleData::create();
        role->initWithID(id);
        DataCacheManager::shareManager()->getDicRoleDataCache()->setObject(role, id);
        // For the id "die" the names tried are die_effup, die_role and die_effdown. A role need
        // not have all of them, so only sheets whose plist exists are queued.
        for (const char* kind : {"_effup", "_role", "_effdown"}) {
            const std::string sheet = std::string(id) + kind;
            if (files->isFileExist(files->fullPathForFilename(sheet + ".plist"))) {
                pushImageRes(sheet, ".pkm");
            }
        }
    }
}

// Fills the monster cache that addHero reads later, so the records are at hand when the team is
// built. An arena battle loads all the arena's heroes instead of the selected team.
void VZMission::initPartner()
{
    std::vector<std::string> ids;
    if (currentMissionType() == kArenaType) {
        ids = ModesHooks::shared().arenaAllHeroIds();
    } else {
        ids = DataManager::shareDataManager()->getSelectRoles();
        logList("VZMission::initPartner() - heros", ids);
    }
    for (const std::string& id : ids) {
        // The id "0" names no hero to load, so it gets no record in the cache.
        if (id == "0") {
            continue;
        }
        VZMonsterData* monster = VZMonsterData::create();
        monster->initWith(id);
        monster->preLoadResData();
        DataCacheManager::shareManager()->getDicMonsterDataCache()->setObject(monster, id);
    }
}

// Takes the map node down and clears the manager's pointer, which floorHeight and nodeTick test
// before they use the map. Without a map nothing happens.
void VZMission::clearMap()
{
    if (VZMap* map = m_manager->getMap()) {
        removeChild(map, true);
        m_manager->setMap(nullptr);
    }
}

// Needs the manager's mission data, which both start methods check beforehand. The map is already
// a child and known to the manager when initWith fills it.
void VZMission::buildMap()
{
    VZMap* map = VZMap::create();
    addChild(map);
    m_manager->setMap(map);
    map->initWith(m_manager->getMissionData()->getMap());
    engine::SimpleAudioEngine::getInstance()->playBackgroundMusic(m_manager->getMissionData()->getSound(), true);
}

void VZMission::openHud()
{
    UIManager* ui = UIManager::shareManager();
    // A HUD still open from before is removed first, so the battle gets a newly shown one.
    if (ui->hasUIObject(kHudUi)) {
        ui->removeUIByID(kHudUi);
    }
    ui->showUIById(kHudUi, nullptr);
}

// The order matters: the results are reset before anything is built, the map exists before heroes
// and obstacles enter it, and the HUD is open before its countdown starts. A second call returns
// early and leaves the running battle alone.
void VZMission::startMission()
{
    if (m_running) {
        Log::sharedLog()->logInfo(3, "VZMission::startMission() - %s", "started already");
        return;
    }
    if (!m_manager->getMissionData()) {
        Log::sharedLog()->logError("VZMission::startMission: no mission was loaded");
        return;
    }
    Log::sharedLog()->logInfo(3, "VZMission::startMission()");
    VZResultManager::shareManager()->resetBattle();
    buildMap();
    const bool arena = currentMissionType() == kArenaType;
    // An arena battle adds no team here; startArena takes over once m_running is set.
    if (!arena) {
        addPartners();
    }
    addObstacles();
    openHud();
    m_running = true;
    // What the fight earns is written without waiting for the disk, its steps and their actions
    // alike; the settlement or leaving the battle writes it through (docs/save.md).
    SaveJournal::holdFlushes();
    if (arena) {
        m_manager->startArena();
    }
    if (FightControlLayer* hud = screenOf<FightControlLayer>(UIManager::shareManager()->getUIObject(kHudUi))) {
        hud->startCountDown();
    }
}

// Unlike startMission this adds no heroes or obstacles, resets no results and starts no countdown.
// It returns silently if the battle runs already or no mission is loaded.
void VZMission::startBleutoothMission()
{
    if (m_running || !m_manager->getMissionData()) {
        return;
    }
    buildMap();
    openHud();
    m_running = true;
    SaveJournal::holdFlushes();
}

void VZMission::tick(float dt)
{
    if (m_running && !m_stopGame) {
        m_manager->tick(dt);
    }
}

void VZMission::pauseWar(int level)
{
    // Zero and negative levels leave the battle running. Level 2 keeps touches working, so a
    // screen over the silent battle can still be used.
    if (level < 1) {
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::assignRetained(m_pausedTargets, director->getActionManager()->pauseAllRunningActions());
    m_stopGame = true;
    if (level >= 2) {
        engine::SimpleAudioEngine::getInstance()->pauseBackgroundMusic();
        engine::SimpleAudioEngine::getInstance()->pauseAllEffects();
    }
    if (level >= 3) {
        director->getTouchDispatcher()->setDispatchEvents(false);
    }
}

// The team is built anew by addPartners rather than healed in place, then each new hero is put
// through its own reLife.
void VZMission::reLife()
{
    m_manager->setISMissionEnd(false);
    // The manager's fail check works only while fighting is set, so a revive has to arm it again.
    m_manager->setISFighting(true);
    SaveJournal::holdFlushes();
    // The position is read before addPartners, because setHero in there drops the reference to the
    // old hero.
    const VZRole* steered = m_manager->getHero();
    const bool kept = steered != nullptr;
    const float x = kept ? steered->getPositionX() : 0;
    addPartners();
    for (engine::Ref* object : *m_manager->getArrayRoles()) {
        VZRole* role = static_cast<VZRole*>(object);
        if (VZHero* hero = dynamic_cast<VZHero*>(role)) {
            hero->clearAttackCommob();
        }
        role->reLife();
        // If nobody was steered before, the heroes stay where addPartners put them.
        if (kept) {
            role->setPositionX(x);
        }
    }
}

void VZMission::addPartners()
{
    // Both lists are emptied first, so a revive cannot leave old heroes listed beside the new
    // ones.
    m_manager->getArrayPartner()->removeAllObjects();
    m_manager->getArrayRoles()->removeAllObjects();
    const std::vector<std::string> ids = DataManager::shareDataManager()->getSelectRoles();
    logList("VZMission::addPartners() - heros", ids);
    const int type = currentMissionType();
    const bool coop = BattleHooks::shared().isBlueFight() && PlatformHelp::isHost();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    for (size_t i = 0; i < ids.size(); ++i) {
        // In a 960 by 640 window every hero starts at (480, 430). The unique ids follow the index:
        // 1000, 1001 and so on.
        VZHero* hero = addHero(ids[i], engine::Point(win.width * 0.5f, 110 + win.height * 0.5f), 1000 + static_cast<int>(i));
        if (!hero) {
            continue;
        }
        // These two modes supply each hero's health percentage themselves; it is set once addHero
        // has initialised the hero.
        if (type == kEndlessType || type == kSeasonType) {
            hero->setHpPercentage(static_cast<float>(ModesHooks::shared().towerHeroHp(type, ids[i])));
        }
        if (coop) {
            hero->addBluetoothSpr(static_cast<int>(i) + 1);
        }
        // The first hero is steered by the player, so its AI is off. The others fight on their own
        // unless this is a co-op host.
        if (i == 0) {
            m_manager->setHero(hero);
            Log::sharedLog()->logInfo(3, "Current hero:%s", ids[i].c_str());
            hero->stopAI();
        } else if (coop) {
            // The client's presses drive the second hero.
            m_manager->setBluetoothHero(hero);
            hero->stopAI();
        } else {
            hero->startAI();
        }
    }
    // ids is a copy, so the heroes are all built by the time the selection shrinks to the first
    // one.
    if (coop && !ids.empty()) {
        DataManager::shareDataManager()->setSelectRoles({ids.front()});
    }
}

// Works in stages: identity and record, the figure, the scene and lists, the attributes, and then
// the place on the map. It returns null if the map has no main layer, and addPartners skips such a
// hero.
VZHero* VZMission::addHero(const std::string& roleId, const engine::Point& position, int uniqueId)
{
    VZMap* map = m_manager->getMap();
    VZMapScene* main = map ? map->getMainScene() : nullptr;
    if (!main) {
        Log::sharedLog()->logError("VZMission::addHero(%s): the map has no battle layer", roleId.c_str());
        return nullptr;
    }
    RoleData* saved = DataManager::shareDataManager()->getUserData()->getRoleDataByID(roleId);
    // A hero without an entry in the save plays at level 1.
    const int level = saved ? saved->getLV() : 1;
    VZMonsterData* record = cachedMonster(roleId);
    if (!record) {
        record = VZMonsterData::create();
        record->initWith(roleId);
    }
    const VZMissionData* mission = m_manager->getMissionData();
    Log::sharedLog()->logInfo(3, "VZMission::addHero(%s,%d)  - 1", roleId.c_str(), uniqueId);
    VZHero* hero = VZHero::create();
    hero->setUniqID(uniqueId);
    hero->setISShowLifeBar(currentMissionType() != kArenaType);
    hero->setMapScene(main);
    hero->setZOrder(kHeroZ);
    hero->setUserRoleData(saved);
    hero->setMonsterData(record);
    hero->setLV(level);
    hero->initWithRoleID(record->getResID());
    Log::sharedLog()->logInfo(3, "VZMission::addHero(%s,%d)  - 2", roleId.c_str(), uniqueId);
    main->addRole(hero, record->getResID());
    // A hero belongs to both lists: nodeTick ticks the roles, while hits, drops and switching use
    // the partners. clearRemoveItem therefore takes it out of both.
    m_manager->getArrayRoles()->addObject(hero);
    m_manager->getArrayPartner()->addObject(hero);
    Log::sharedLog()->logInfo(3, "VZMission::addHero(%s,%d)  - 3", roleId.c_str(), uniqueId);
    hero->initHero(record->getID(), record->getAttribute(), level, mission ? mission->getType() : 1);
    Log::sharedLog()->logInfo(3, "VZMission::addHero(%s,%d)  - 4", roleId.c_str(), uniqueId);
    hero->setRoleBaseScale(record->getRoleScale());
    hero->setPosition(position);
    // Type 0 is the player's side; VZMissionManager::hit lets attackers of type 1 strike the
    // partners.
    hero->setRoleType(0);
    Log::sharedLog()->logInfo(3, "VZMission::addHero(%s,%d)  - 5", roleId.c_str(), uniqueId);
    hero->setPartnerNode(main, map->getFloodHeight());
    hero->standOn(false);
    // Comes after initHero and setPosition because the hero's life and place are passed along.
    CoopHooks::shared().addRole(roleId, uniqueId, static_cast<int>(hero->getLife()), 0, position, false);
    Log::sharedLog()->logInfo(3, "VZMission::addHero(%s,%d)  - 6", roleId.c_str(), uniqueId);
    return hero;
}

void VZMission::addObstacles()
{
    const VZMissionData* mission = m_manager->getMissionData();
    VZMonsterGroupData* group = mission->getObstacle();
    VZMap* map = m_manager->getMap();
    VZMapScene* main = map ? map->getMainScene() : nullptr;
    if (!group || !main) {
        return;
    }
    const std::vector<std::string> ids = group->getszMonsterData();
    const std::vector<int> counts = group->getMonsterNum();
    // Ids and counts are paired by index and the shorter list sets the limit: with three ids and
    // two counts, the third id places nothing.
    for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
        VZMonsterData* record = cachedMonster(ids[i]);
        // An id without a cached record is skipped. Copies of one record share the same x and
        // stand on the floor line.
        for (int n = 0; record && n < counts[i]; ++n) {
            VZRole* role = VZRole::create();
            role->setISShowLifeBar(true);
            role->setMapScene(main);
            role->setZOrder(kObstacleZ);
            role->setRoleBaseScale(record->getRoleScale());
            role->setMonsterData(record);
            role->initWithRoleID(record->getResID());
            role->setMissionModulus(mission->getAttrPer());
            role->initWith(record->getID(), record->getAttribute(), static_cast<int>(mission->getAttrLV()));
            role->setPosition(engine::Point(static_cast<float>(record->getPosX()), map->getFloodHeight()));
            role->setRoleType(1);
            role->setRoleSubType(kObstacleSubType);
            main->addRole(role, record->getID());
            role->setPartnerNode(main, map->getFloodHeight());
            role->startAI();
            // Obstacles are kept apart from the enemies, so code that wants both, such as
            // rolesByType, has to add this list too.
            m_manager->getArrayObstacles()->addObject(role);
        }
    }
}

bool VZMission::hasMissionManager() const
{
    return m_manager != nullptr;
}

bool VZMission::hasMissionData() const
{
    return m_manager && m_manager->getMissionData();
}

// Without a mission the answer is 100, a full percentage. Type 0 asks for attack and 1 for
// defence; any other number gets the life value.
int VZMission::getEndModeAttrPer(int type) const
{
    const VZMissionData* mission = m_manager ? m_manager->getMissionData() : nullptr;
    if (!mission) {
        return 100;
    }
    switch (type) {
    case 0:
        return mission->getEndModeAttackAttrPer();
    case 1:
        return mission->getEndModeDefenseAttrPer();
    default:
        return mission->getEndModeLifeAttrPer();
    }
}
