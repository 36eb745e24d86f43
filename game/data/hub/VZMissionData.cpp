/*
 * Loads one battle from the mission table and builds its wave triggers, obstacle group, drop lists
 * and end-mode percentages. initWith comes first, since the later steps depend on the type,
 * trigger texts and drop ids it reads. initMonsterGroupData then creates the records, with one
 * mission cache passed to the trigger and obstacle loads for their monsters. cacheToManager
 * compares that cache with the shared one in DataCacheManager, so it belongs after them.
 * InitEndModeAddAttrPer needs only the type from the row.
 */
#include "game/data/hub/VZMissionData.h"

#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/ModesHooks.h"
#include "game/data/StaticTable.h"
#include "game/data/hub/VZDropData.h"
#include "game/data/battle/VZMissionCache.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/hub/VZMonsterGroupData.h"
#include "game/data/hub/VZTriggerData.h"

namespace {

const int kMissionColumns = 26;
const int kPropsColumns = 6;
const int kTriggerCount = 4;
const int kEndModeWaves = 50;
const int kEndModeType = 3;
const int kHeroCopyType = 4;
const int kEndlessTowerType = 5;
const int kSeasonTowerType = 6;

// Accepts null because the obstacle and drop lists stay unset in a record never loaded for battle.
void releaseIfSet(engine::Ref* owned)
{
    if (owned) {
        owned->release();
    }
}

engine::Dictionary* newRetainedDictionary()
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    dictionary->retain();
    return dictionary;
}

// The keys of a dictionary's entries, taken before entries are removed during a walk.
std::vector<std::string> keysOf(const engine::Dictionary* dictionary)
{
    std::vector<std::string> keys;
    for (const auto& element : *dictionary) {
        keys.push_back(element.getStrKey());
    }
    return keys;
}

} // namespace

// The dictionaries need a retain after create(), while the mission cache comes from new and
// already holds the reference the destructor releases.
VZMissionData::VZMissionData()
    : m_Type(0), m_Map(0), m_Obstacle(nullptr), m_RecomandLV(1), m_DicTriggers(nullptr),
      m_AttrLV(1.0f), m_AttrPer(1.0f), m_MinHeros(1), m_MaxHeros(2), m_DropData(nullptr),
      m_DropEliteData(nullptr), m_DropBossData(nullptr), m_DicDropDatas(newRetainedDictionary()),
      m_DicDropEliteDatas(newRetainedDictionary()), m_DicDropBossDatas(newRetainedDictionary()),
      m_EndModeAttackAttrPer(100), m_EndModeDefenseAttrPer(100), m_EndModeLifeAttrPer(100),
      m_MissionCache(new VZMissionCache())
{
    m_ownedTriggers = newRetainedDictionary();
    m_DicTriggers = m_ownedTriggers;
    VZLeakUtils::share()->addClass("VZMissionData");
}

VZMissionData::~VZMissionData()
{
    // m_DicTriggers and m_Obstacle are left out: they hold no reference of their own, and
    // releasing them would give the same one back twice.
    for (engine::Ref* owned : std::initializer_list<engine::Ref*>{m_ownedObstacle, m_ownedTriggers,
             m_DropData, m_DropEliteData, m_DropBossData, m_DicDropDatas, m_DicDropEliteDatas,
             m_DicDropBossDatas, m_MissionCache}) {
        releaseIfSet(owned);
    }
    VZLeakUtils::share()->removeClass("VZMissionData");
}

VZMissionData* VZMissionData::create()
{
    return engine::createWithInit<VZMissionData>();
}

bool VZMissionData::init()
{
    return true;
}

void VZMissionData::initWith(const std::string& missionId)
{
    m_MissionID = missionId;
    StaticTable rows("select * from mission where id = " + DBUtil::quoteText(missionId));
    rows.firstRow(kMissionColumns, [this](char** cells, int& cursor) {
        m_Name = StaticTable::text(cells, cursor + 2);
        m_Type = StaticTable::integer(cells, cursor + 3);
        m_Map = StaticTable::integer(cells, cursor + 4);
        m_Icon = StaticTable::text(cells, cursor + 5);
        m_IconInfo = StaticTable::text(cells, cursor + 6);
        m_Des = StaticTable::text(cells, cursor + 7);
        m_Sound = StaticTable::text(cells, cursor + 8);
        // Each trigger takes two cells, position then groups: trigger 0 reads offsets 9 and 10,
        // trigger 3 reads 15 and 16, and the obstacle group follows at 17.
        for (int trigger = 0; trigger < kTriggerCount; ++trigger) {
            m_TrigersX.push_back(StaticTable::decimal(cells, cursor + 9 + 2 * trigger));
            m_Triggers.push_back(StaticTable::text(cells, cursor + 10 + 2 * trigger));
        }
        m_ObstacleGroup = StaticTable::text(cells, cursor + 17);
        m_AttrLV = StaticTable::decimal(cells, cursor + 18);
        m_AttrPer = StaticTable::decimal(cells, cursor + 19);
        m_dropIds = StaticTable::text(cells, cursor + 20);
        m_dropEliteIds = StaticTable::text(cells, cursor + 21);
        m_dropBossIds = StaticTable::text(cells, cursor + 22);
        const std::vector<int> heroes = getArrayInteger(StaticTable::text(cells, cursor + 23));
        // The cell lists minimum, then maximum; a single number leaves the maximum at the
        // constructor's 2.
        m_MinHeros = heroes[0];
        if (heroes.size() > 1) {
            m_MaxHeros = heroes[1];
        }
        m_RecomandLV = StaticTable::integer(cells, cursor + 24);
        m_Recomand = StaticTable::text(cells, cursor + 25);
    });
}

void VZMissionData::initMonsterGroupData(const std::string& missionId)
{
    initTriggers();
    initObstacle();
    initDropArrays();
    // Type 3 stores one drop per wave and types 5 and 6 one per kind; other types leave the three
    // dictionaries empty and have just the arrays.
    if (m_Type == kEndModeType) {
        initModeDrops();
    } else if (m_Type == kEndlessTowerType || m_Type == kSeasonTowerType) {
        engine::Dictionary* kinds[] = {m_DicDropDatas, m_DicDropEliteDatas, m_DicDropBossDatas};
        for (int kind = 1; kind <= 3; ++kind) {
            VZDropData* drop = VZDropData::create();
            if (drop->initWithEndless(missionId, kind, m_Type)) {
                kinds[kind - 1]->setObject(drop, static_cast<intptr_t>(kind));
            }
        }
    }
}

void VZMissionData::initTriggers()
{
    for (size_t i = 0; i < m_Triggers.size() && i < m_TrigersX.size(); ++i) {
        // Position 0 marks an unused slot. The key stays the slot's index, so slots 0 and 2 in use
        // give keys 0 and 2, with no key 1.
        if (m_TrigersX[i] == 0) {
            continue;
        }
        VZTriggerData* trigger = VZTriggerData::create();
        trigger->setPosX(m_TrigersX[i]);
        trigger->setMonsterGroups(getArrayString(m_Triggers[i]));
        trigger->initMonsterGroupData(m_MissionCache);
        m_ownedTriggers->setObject(trigger, static_cast<intptr_t>(i));
    }
}

void VZMissionData::initObstacle()
{
    VZMonsterGroupData* obstacle = VZMonsterGroupData::create();
    obstacle->initWith(m_ObstacleGroup, m_MissionCache);
    engine::assignRetained(m_ownedObstacle, obstacle);
    m_Obstacle = m_ownedObstacle;
}

void VZMissionData::initDropArrays()
{
    const BattleHooks& battle = BattleHooks::shared();
    // The text "0" stands for no list and leaves the array null.
    if (m_dropIds != "0") {
        engine::assignRetained(m_DropData, battle.readDropData(m_dropIds, false));
    }
    if (m_dropEliteIds != "0") {
        engine::assignRetained(m_DropEliteData, battle.readDropData(m_dropEliteIds, false));
    }
    if (m_dropBossIds != "0") {
        engine::assignRetained(m_DropBossData, battle.readDropData(m_dropBossIds, m_Type == kHeroCopyType));
    }
}

void VZMissionData::initModeDrops()
{
    engine::Dictionary* kinds[] = {m_DicDropDatas, m_DicDropEliteDatas, m_DicDropBossDatas};
    for (int wave = 1; wave <= kEndModeWaves; ++wave) {
        for (int kind = 0; kind < 3; ++kind) {
            VZDropData* drop = VZDropData::create();
            // The id joins kind and wave: wave 7 gives 107, 207 and 307 for normal, elite and boss
            // drops.
            drop->initWithEndModeID(std::to_string(100 * (kind + 1) + wave));
            kinds[kind]->setObject(drop, static_cast<intptr_t>(wave));
        }
    }
}

// A monster in both caches keeps the shared instance, and the mission's own copy is not added.
// Outgoing monsters go first, so a texture key shared with an incoming one is removed before the
// second pass queues it again.
void VZMissionData::cacheToManager()
{
    engine::Dictionary* mission = m_MissionCache->getDicMonsterDataCache();
    engine::Dictionary* shared = DataCacheManager::shareManager()->getDicMonsterDataCache();
    for (const std::string& key : keysOf(shared)) {
        if (mission->objectForKey(key)) {
            continue;
        }
        VZMonsterData* monster = dynamic_cast<VZMonsterData*>(shared->objectForKey(key));
        // An entry of another type ends the method: removals already made stay, and none of the
        // mission's monsters are added.
        if (!monster) {
            Log::sharedLog()->logInfo(3, "VZMissionData::cacheToManager() monsterdata error-1:%s",
                                      key.c_str());
            return;
        }
        // Unloading needs the object, and removal from the dictionary may drop its last reference.
        monster->unloadData();
        shared->removeObjectForKey(key);
    }
    for (const std::string& key : keysOf(mission)) {
        if (shared->objectForKey(key)) {
            continue;
        }
        VZMonsterData* monster = dynamic_cast<VZMonsterData*>(mission->objectForKey(key));
        if (!monster) {
            Log::sharedLog()->logInfo(3, "VZMissionData::cacheToManager() monsterdata error -2:%s",
                                      key.c_str());
            return;
        }
        monster->preLoadResData();
        shared->setObject(monster, key);
    }
}

void VZMissionData::InitEndModeAddAttrPer()
{
    // Resetting to 100 keeps an earlier call's bonus from carrying over; types other than 3 and 5
    // stay at 100.
    m_EndModeAttackAttrPer = 100;
    m_EndModeDefenseAttrPer = 100;
    m_EndModeLifeAttrPer = 100;
    m_randItemId = 0;
    if (m_Type == kEndModeType) {
        initEndModeItems();
    } else if (m_Type == kEndlessTowerType) {
        initTowerInspire();
    }
}

void VZMissionData::initEndModeItems()
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    const struct {
        int item;
        int* percent;
    } bonuses[] = {{EndModeAttackItem, &m_EndModeAttackAttrPer},
                   {EndModeDefenseItem, &m_EndModeDefenseAttrPer},
                   {EndModeLifeItem, &m_EndModeLifeAttrPer}};
    for (const auto& bonus : bonuses) {
        // The item's percent replaces the 100 instead of adding to it, so a row with 120 gives
        // 120. Setting the item to 0 in the save uses it up for the next call.
        if (save->getVirNumberInt(bonus.item) == 1) {
            *bonus.percent = getEndModeItemAddAttrPerInt(bonus.item);
            save->setVirNumber(bonus.item, 0, true);
        }
    }
    // The random item is just remembered for getEndModeItemAddAttr and keeps its number in the
    // save.
    const int random = save->getVirNumberInt(EndModeRandItem);
    if (random > 0) {
        m_randItemId = random;
    }
}

void VZMissionData::initTowerInspire()
{
    const ModesHooks& modes = ModesHooks::shared();
    const int inspire = modes.inspireValue(modes.towerInspireLevel(kEndlessTowerType));
    // A negative value leaves 100 in place; life takes no inspire.
    if (inspire >= 0) {
        m_EndModeAttackAttrPer = inspire;
        m_EndModeDefenseAttrPer = inspire;
    }
}

// A known type also gives null when its id text was "0" or its list is not built yet.
engine::Array* VZMissionData::getDropDataOfEnemy(int enemyType) const
{
    switch (enemyType) {
    case 1:
        return m_DropData;
    case 2:
        return m_DropEliteData;
    case 3:
        return m_DropBossData;
    default:
        return nullptr;
    }
}

// A kind other than 1 or 2 reads the boss dictionary; a key without a drop gives null.
VZDropData* VZMissionData::getMonsterDropDataEx(int key, int kind) const
{
    const engine::Dictionary* drops =
        kind == 1 ? m_DicDropDatas : (kind == 2 ? m_DicDropEliteDatas : m_DicDropBossDatas);
    return dynamic_cast<VZDropData*>(drops->objectForKey(static_cast<intptr_t>(key)));
}

VZDropData* VZMissionData::getMonsterDropData(int key, int kind) const
{
    // The towers store drops by kind, so the caller's key is ignored: key 12 with kind 2 looks up
    // key 2 there, but wave 12 in type 3.
    const bool tower = m_Type == kEndlessTowerType || m_Type == kSeasonTowerType;
    return getMonsterDropDataEx(tower ? kind : key, kind);
}

bool VZMissionData::getEndModeItemAddAttr(EndModeItem& out) const
{
    // Without a remembered random item, out stays untouched.
    if (m_randItemId == 0) {
        return false;
    }
    out = getEndModeItemAddAttrPer(std::to_string(m_randItemId));
    return true;
}

EndModeItem VZMissionData::getEndModeItemAddAttrPer(const std::string& id)
{
    EndModeItem item;
    StaticTable rows("select * from Props_property where id = " + DBUtil::quoteText(id));
    rows.firstRow(kPropsColumns, [&item](char** cells, int& cursor) {
        item.ID = StaticTable::text(cells, cursor);
        item.Text1 = StaticTable::text(cells, cursor + 1);
        item.Percent = StaticTable::integer(cells, cursor + 2);
        item.Text3 = StaticTable::text(cells, cursor + 3);
        item.Text4 = StaticTable::text(cells, cursor + 4);
        item.Kind = StaticTable::integer(cells, cursor + 5);
    });
    return item;
}

int VZMissionData::getEndModeItemAddAttrPerInt(int id)
{
    return getEndModeItemAddAttrPer(std::to_string(id)).Percent;
}
